#pragma once

#include "motion/model/PoseData.h"
#include "platform/engine/Behaviour.h"

#include <any>

class UIViewForm;

/// A page of the results: the overview, the heart rate or one clip. A results form hands it its data and tells it
/// when it comes into view and when it leaves.
class IReplayView {
public:
    virtual ~IReplayView() = default;

    virtual void SetData(UIViewForm* owner, const std::any& data) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPoseData(const Korvato::PhotoSSIData& pose) = 0;
};

/// The behaviour on a results page's item, which does nothing on being shown, hidden or handed a pose unless it
/// says otherwise.
class ReplayView : public Behaviour, public IReplayView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Behaviour::Behaviour;

    void Show() override {}
    void Hide() override {}
    void SetPoseData(const Korvato::PhotoSSIData&) override {}
    /// Lays out every layout below the page at once, rather than before the next frame is drawn.
    void ResetLayout();
    /// Back to what the page shows before it has any data, for the next run.
    virtual void Reset() = 0;
};

/// The results page behaviour on that item, if there is one.
ReplayView* ReplayViewOf(QQuickItem* page);
