#pragma once

#include "shell/links/DeepLinkPageHandler_Base.h"

// The page handlers of the links, one per page code. Their pages belong to the course, training, account and game
// areas, which they open through the window stack.

/// The Home tab.
class DeepLinkPageHandler_B02_HomePage : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "B02"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// A course area: opens nothing yet.
class DeepLinkPageHandler_B02_1_CourseArae : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "B02_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The list of all courses.
class DeepLinkPageHandler_C03_AllCourse : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "C03"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// A course's details.
class DeepLinkPageHandler_C04_CourseDetail : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "C04"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The page that explains smart training.
class DeepLinkPageHandler_D00_1_WhatIsSmart : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "D00_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The camera's calibration before an exam of the partner's page.
class DeepLinkPageHandler_D01_4_1 : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "D01_4_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// A course's video, at the choice of its training mode. Only what the course details would start: otherwise the
/// details open, with their own checks.
class DeepLinkPageHandler_D01_SelectModel : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "D01"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// A course's video, played as a plain video. Only what the course details would start: otherwise the details open,
/// with their own checks.
class DeepLinkPageHandler_D02_1_PlayNormalVideo : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "D02_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The online battles: opens nothing.
class DeepLinkPageHandler_DZ05_OnlineBattleTap : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "DZ05"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The membership.
class DeepLinkPageHandler_E01_Member : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "E01"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The coupons.
class DeepLinkPageHandler_E03_1_Coupon : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "E03_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The ranking of training time.
class DeepLinkPageHandler_F02_1_TimeRank : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "F02_1"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// The Game tab.
class DeepLinkPageHandler_G01_GameTap : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "G01"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// A web page, in the full-window host.
class DeepLinkPageHandler_H5 : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "H5"; }

protected:
    void JumpPage(const QString& paraJson) override;
};

/// Any page, by its form's key.
class DeepLinkPageHandler_OpenPage : public DeepLinkPageHandler_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    QString page() const override { return "OpenPage"; }

protected:
    void JumpPage(const QString& paraJson) override;
};
