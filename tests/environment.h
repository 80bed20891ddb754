#pragma once

#include <optional>
#include <string>

// Sets the environment variable name of this process to value, or removes it for nothing.
void SetEnvironment(const std::string& name, const std::optional<std::string>& value);
