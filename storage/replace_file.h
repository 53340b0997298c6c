#pragma once

#include <string_view>

#include "storage/virtual_path_name.h"

namespace brimtal {

// The one way in which the game writes a file. Whatever happens, even a power cut, the file holds
// either all of its old contents or all of the new. It keeps its permissions, and is left alone if the
// player may not write it. A failure is reported on the standard error stream and gives false.
bool replaceFile(const VirtualPathName& path, std::string_view contents);
void reportFailedWrite(const VirtualPathName& path);

}  // namespace brimtal
