// What another user may do with a file of the library and in its folder, worked out from the
// modes, owners and the sticky bit as the kernel weighs them for that user: so that the store
// can walk a step as the user whose run would do it (another user's stopped restart, which only
// their run may finish). Their groups are those the system's user database gives them.
#pragma once
#include <string_view>
#include <sys/types.h>

#include "platform/files/files.h"

namespace quor::library_store {

// What stands under the name, whose it is and what `uid` may do with it.
platform::Standing standingFor(const platform::FileSystem& files, std::string_view gbkName, uid_t uid);

// What `uid` may do in the folder that holds the named file.
platform::FolderAccess folderAccessFor(const platform::FileSystem& files, std::string_view gbkName, uid_t uid);

}  // namespace quor::library_store
