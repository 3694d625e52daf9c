#!/bin/sh
# Writes remoteresources/ALL_SYS_DATA_FactoryReset(_16).asd5 with the archive
# writer (tests/sysdata/tst_factorypackages.cpp holds the recipe). Run after a
# build; the test compares the committed files with a fresh run.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" TZ=UTC QT_QPA_PLATFORM=offscreen AURIVOX_WRITE_FACTORY_PACKAGES="$top/remoteresources" \
  "$top/build/tests/sysdata/tst_factorypackages" packages >/dev/null || true
ls -l "$top"/remoteresources/*.asd5
