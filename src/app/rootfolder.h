#pragma once

// Refreshes the user's root folder from the built-in library archive: copies it
// to "library.zip", unpacks it into "SystemPartition_Root/" (skipped while
// "library.zip.stamp" shows nothing changed since the last unpack), removes preset
// snapshots of older formats and writes the system-folder notice beside the
// root folder when missing. Failures are logged and ignored. Leaves the current
// directory in "SystemPartition_Root/" when that folder exists.
void refreshRootFolder();
