// The engine reaches no service.
#include "Desktop.h"
#include "SunSign.h"
