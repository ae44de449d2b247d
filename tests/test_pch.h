// Precompiled header of the tests: the game's own and GoogleTest, which nearly every test file includes.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/pch.h"
