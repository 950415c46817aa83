#pragma once

#include "bot/finger.h"
