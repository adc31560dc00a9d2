#pragma once
// Copying a file into place without ever writing to the file that may already stand there
// (and may be read by another program meanwhile): the copy is written in the target's folder,
// without a name where the file system allows it (so that a copy cut short by the end of the
// process leaves nothing), else under a short passing name; it reaches the disk and then takes
// the target's place under its name.
#include <QFileDevice>
#include <QString>

#include <functional>

enum class TCopyResult { Copied, Failed, Cancelled };
// Told the bytes copied so far of all; false stops the copy.
using TCopyProgress = std::function<bool(qint64 done, qint64 total)>;

// Copies the regular file `source` to `target` and gives the copy `permissions`. Unless it is
// copied, nothing is left behind and the target is unchanged; a failure puts the system's
// reason in `error`.
TCopyResult CopyFileReplacing(const QString& source, const QString& target, QFileDevice::Permissions permissions,
                              QString& error, const TCopyProgress& progress = {});
