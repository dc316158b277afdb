#pragma once

// Everything of the engine's core that a component's author needs.
#include "engine/core/application.h"
#include "engine/core/binding.h"
#include "engine/core/console.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"
