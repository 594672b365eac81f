#pragma once

#include "GameDetailBase.h"

/// The rhythm wall game's detail page, opened by its cards on the games page with their `CourseToShowInfo`.
class G02_DetailPage : public GameDetailBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString WallBarTime = "1'38";

    QString gameBarName;
    float gameBarTime = 0;

protected:
    void OnInit(const OpenRequest& request) override;
    void OnOpen(const OpenRequest& request) override;
    void OnReveal() override;

private:
    void StartPlay() override;
};
