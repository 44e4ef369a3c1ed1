#pragma once

#include <QString>

namespace kestrix::linux_platform {

// The full path of a file shipped with the program (for instance
// "sounds/notice.wav"), or empty when it is nowhere to be found. Looked for
// beside the executable (assets/), in the installed share folder
// (../share/kestrix/), then, in a developer's build, in the source tree the
// program was built from.
QString findAsset(const QString& relativePath);

}  // namespace kestrix::linux_platform
