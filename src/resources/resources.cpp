// The resources themselves are compiled in by qt_add_resources; this unit only
// gives the library an object of its own.
namespace aurivox_resources_anchor {
int unused = 0;
}
