#include "UserTestSupport.h"
