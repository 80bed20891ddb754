#pragma once

// The ids the dialog templates give their dialogs, controls, strings and icon, and windows.h.
#include "dialog/resource_ids.h"

#include <windows.h>
