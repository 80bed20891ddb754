/*
 * Converts the clock's time into a tm of its own, so concurrent calls share no buffer.
 */
#include "platform/local_time.h"

#include <ctime>

std::string LocalTimeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_s(&local, &now) != 0) return "";
    char text[16];
    return std::strftime(text, sizeof text, "%H:%M:%S", &local) > 0 ? text : "";
}
