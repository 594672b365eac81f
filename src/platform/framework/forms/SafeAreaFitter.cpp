/*
 * Stretches the item over its parent and sets its anchor margins to the screen's unsafe margins,
 * once on waking and again whenever the screen signals a change of them.
 */
#include "SafeAreaFitter.h"

#include "platform/engine/SceneObjects.h"
#include "platform/engine/Screen.h"

void SafeAreaFitter::Awake()
{
    FillParent(item());
    connect(&Screen::Instance(), &Screen::unsafeMarginsChanged, this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::Fit()
{
    const QMarginsF margins = Screen::Instance().unsafeMargins();
    QObject* const anchors = item()->property("anchors").value<QObject*>();
    anchors->setProperty("leftMargin", margins.left());
    anchors->setProperty("topMargin", margins.top());
    anchors->setProperty("rightMargin", margins.right());
    anchors->setProperty("bottomMargin", margins.bottom());
}
