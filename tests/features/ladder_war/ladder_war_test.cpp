#include "support/game.h"
