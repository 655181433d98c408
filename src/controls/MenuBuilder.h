#pragma once
// Builds a window's menu bar: menus, their entries and commands of the bar itself. Each entry is a
// QAction named as the program names it; its command runs as a user event (inside the command
// boundary). Hidden entries are invisible and disabled.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include "controls/Controls.h"

namespace vx {

struct MenuBuilder {
    QAction* item(QMenu* menu, const char* name, const char* caption, Handler fn, QKeySequence key = {},
                  bool visible = true, bool enabled = true) {
        auto* a = new QAction(QString::fromUtf8(caption), menu);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        a->setVisible(visible);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, a, [fn] { runUserEvent(fn); });
        menu->addAction(a);
        return a;
    }
    QAction* command(QMenuBar* bar, const char* name, const char* caption, Handler fn, bool visible = true,
                     bool enabled = true) {
        auto* a = new QAction(QString::fromUtf8(caption), bar);
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(visible);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, a, [fn] { runUserEvent(fn); });
        bar->addAction(a);
        return a;
    }
    QMenu* menu(QMenuBar* bar, const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + "Action");
        return m;
    }
};

}  // namespace vx
