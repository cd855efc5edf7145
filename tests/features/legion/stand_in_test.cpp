#include "support/realm_test.h"
