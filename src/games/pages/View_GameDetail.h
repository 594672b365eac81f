#pragma once

#include "GameDetailBase.h"
#include "GameInfo.h"

/// A pose game's detail page, opened from its tile on the games page with its `GameInfo`; its start leads to the mask
/// that asks for the camera and loads the game.
class View_GameDetail : public GameDetailBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// None when the page was opened without a game.
    std::optional<GameInfo> _courseData;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const OpenRequest& request) override;

private:
    void StartPlay() override;
};
