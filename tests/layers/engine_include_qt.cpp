// The engine is plain C++: no Qt.
#include "SunSign.h"
#include <QString>
