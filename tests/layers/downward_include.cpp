// A unit of the whole-setup operations that uses the layers below it: it builds.
#include "acquisition/sequence.h"
#include "lib/lib_xml.h"
#include "station/setup.h"
#include "ui/platform.h"
