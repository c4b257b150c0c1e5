#pragma once
#include "engine/app/Application.h"
