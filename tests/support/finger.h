#pragma once

#include "gestures/finger.h"
