/*
 * Locates the per-user folder and fills it with subfolders and shipped files. Every path is built
 * on ProgramFolder(), which asks for the data location afresh at each call, while the subfolder
 * list is built once and kept. EnsureProgramFolder makes the folders first, then registers the
 * compiled-in resources and copies out those that have no file yet, so repeated calls keep what
 * the user changed.
 */
#include "core/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// The shipped files are compiled into the logic library; a static library needs its resources
// registered by hand before the first use.
static void initShippedResources() {
    // The static's initialiser runs once however often this is called. The function stays outside
    // the namespace because Q_INIT_RESOURCE does not work inside one.
    static const bool done = [] {
        Q_INIT_RESOURCE(vextorin);
        return true;
    }();
    (void)done;
}

namespace vx {

namespace {
const char* const ShippedRoot = ":/programfolder";
}

QString ProgramFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    return QDir::cleanPath(base) + "/vextorin";
}

QString ProgramPath(const QString& relative) {
    QString rel = relative;
    // Leading separators go, so "\help.rtf" and "help.rtf" name the same file.
    rel.replace('\\', '/');
    while (rel.startsWith('/')) rel.remove(0, 1);
    if (rel.isEmpty()) return ProgramFolder();
    return ProgramFolder() + "/" + rel;
}

const QStringList& ProgramSubfolders() {
    static const QStringList folders = [] {
        QStringList l{"projects",
                      "textures",
                      "profiles",
                      "profinfo",
                      "objinfo",
                      "objs",
                      "images",
                      "notes",
                      "dxf",
                      "dxfmesh",
                      "dxfpoints",
                      "dxfquad",
                      "dxfsolids",
                      "dxfwireframe",
                      "ultimateunwraptuvs",
                      "uvmapperclassicuvs",
                      "faces"};
        // Both ends count: parts0 to parts10, eleven folders.
        for (int k = 0; k <= 10; ++k) l << QString("parts%1").arg(k);
        return l;
    }();
    return folders;
}

bool EnsureProgramFolder() {
    const QString root = ProgramFolder();
    QDir dir;
    if (!dir.mkpath(root) || !QFileInfo(root).isDir()) return false;
    // Only the root decides the result; a subfolder that cannot be made is passed over.
    for (const QString& sub : ProgramSubfolders()) dir.mkpath(root + "/" + sub);

    initShippedResources();
    QDirIterator it(ShippedRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The 1 drops the slash after the root: ":/programfolder/help.rtf" gives "help.rtf".
        const QString relative = source.mid(QString(ShippedRoot).size() + 1);
        const QString target = root + "/" + relative;
        if (QFileInfo::exists(target)) continue;
        dir.mkpath(QFileInfo(target).absolutePath());
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) continue;
        // QSaveFile puts the target in place only on commit, so a broken-off copy leaves no
        // partial file that the exists check would skip next time.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) continue;
        out.write(in.readAll());
        out.commit();
    }
    return true;
}

}  // namespace vx
