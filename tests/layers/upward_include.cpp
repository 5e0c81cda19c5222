// A unit of the whole-setup operations that reaches up to the forms' layer: it must not build.
#include "app/setup.h"
