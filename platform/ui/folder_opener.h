#pragma once
// Opens a folder in the desktop's file manager through the desktop's opener, xdg-open, and
// tells when that fails. Qt's desktop services only tell that the opener started.
#include <QString>

#include <functional>

class QObject;

// Starts the opener for `folder` and returns at once, so that an opener that waits for the
// file manager it started holds nothing up. When the opener cannot be started or ends with a
// failure, `failed` is called with the reason (the opener's last words where it gives any),
// as long as `context` lives.
void OpenFolderInFileManager(const QString& folder, QObject* context,
                             std::function<void(const QString& reason)> failed);
