#pragma once

#include <QString>

// The user's own folders as the program finds them, before anything is written there.
namespace UserFolders {
// The user's home: HOME when it names a folder other than the root folder, otherwise the
// one the user database gives. Empty when neither does: the program then writes nothing.
QString home();
// The folders for settings and for the cache: the XDG variable when it holds an absolute
// path, otherwise ".config" or ".cache" in the home. Empty without a home.
QString config();
QString cache();

// The folder a path leads to, when it is the user's own: owned by the user and writable by
// no one else (a group-writable folder counts when its group is the user's private group).
// Links on the way are followed; the answer is the folder itself, so two paths to one
// folder count once. Empty otherwise.
QString ownFolder(const QString &path);
// Makes the folder and any missing parents, each readable and writable by the user alone.
bool makePrivatePath(const QString &path);
} // namespace UserFolders
