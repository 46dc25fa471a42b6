#pragma once

#include <string>

namespace lk {

// How a plug-in answers: on the next frame, on the main thread, calls the described method of that name, which takes
// one text, on a component of the node at the path ("Z_SDK/TapTap"). Any thread may send.
void SendNativeMessage(std::string path, std::string method, std::string text);

} // namespace lk
