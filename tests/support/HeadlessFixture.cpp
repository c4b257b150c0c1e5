#include "HeadlessFixture.h"
