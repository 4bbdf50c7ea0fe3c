// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/AttackShow.h"

#include <QLabel>
#include <QVariantAnimation>
#include <QWidget>

#include "qt/Look.h"

namespace front {

void showAttack(QWidget& attacker, QWidget& target) {
    QWidget* window = attacker.window();
    if (!window || target.window() != window || !attacker.isVisible()) return;
    // Onto a stack of the other side only: a drop on one's own does nothing.
    if (viewProperty(attacker, "player") == viewProperty(target, "player")) return;
    const QPoint from = attacker.mapTo(window, QPoint());
    const QPoint to =
        target.mapTo(window, QPoint()) +
        QPoint(target.width() - attacker.width(), target.height() - attacker.height()) / 2;
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("_attack"));
    // Which stack attacks which, for whoever looks at the screen.
    picture->setProperty("attacker", attacker.objectName());
    picture->setProperty("target", target.objectName());
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(attacker.grab());
    picture->setGeometry(QRect(from, attacker.size()));
    picture->show();
    picture->raise();

    auto* move = new QVariantAnimation(picture);
    move->setDuration(kAttackShowMs);
    move->setStartValue(from);
    move->setKeyValueAt(0.5, to);
    move->setEndValue(from);
    move->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(move, &QVariantAnimation::valueChanged, picture,
                     [picture](const QVariant& at) { picture->move(at.toPoint()); });
    QObject::connect(move, &QVariantAnimation::finished, picture, &QObject::deleteLater);
    move->start();
}

}  // namespace front
