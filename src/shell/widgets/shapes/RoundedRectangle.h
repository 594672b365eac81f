#pragma once

#include "MeshItem.h"

#include <QVector4D>

/// A plain drawable with four corner radii of its own, given in units or, when normalized, as shares of the smaller
/// side. No radius drawn exceeds half the smaller side. Its preferred size is its texture's.
class RoundedRectangle : public MeshItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage texture READ Texture WRITE SetTexture NOTIFY meshChanged)
    Q_PROPERTY(int segments READ Segments WRITE SetSegments NOTIFY meshChanged)
    Q_PROPERTY(bool normalized READ Normalized WRITE SetNormalized NOTIFY meshChanged)
    Q_PROPERTY(float upperLeftCornerRadius READ UpperLeftCornerRadius WRITE SetUpperLeftCornerRadius NOTIFY meshChanged)
    Q_PROPERTY(
        float upperRightCornerRadius READ UpperRightCornerRadius WRITE SetUpperRightCornerRadius NOTIFY meshChanged)
    Q_PROPERTY(float lowerLeftCornerRadius READ LowerLeftCornerRadius WRITE SetLowerLeftCornerRadius NOTIFY meshChanged)
    Q_PROPERTY(
        float lowerRightCornerRadius READ LowerRightCornerRadius WRITE SetLowerRightCornerRadius NOTIFY meshChanged)
    Q_PROPERTY(QVector4D cornerRadii READ CornerRadii WRITE SetCornerRadii NOTIFY meshChanged)

public:
    explicit RoundedRectangle(QQuickItem* parent = nullptr);

    /// Its texture, or a plain white one.
    QImage MainTexture() const;
    /// Its own texture, or its field's picture.
    QImage Texture() const override { return m_texture.isNull() ? Picture() : m_texture; }
    void SetTexture(const QImage& texture);
    int Segments() const { return m_segments; }
    void SetSegments(int segments);
    bool Normalized() const { return m_normalized; }
    /// Converts the radii, so that the corners keep their size.
    void SetNormalized(bool normalized);

    float UpperLeftCornerRadius() const { return m_radii[UpperLeft]; }
    float UpperRightCornerRadius() const { return m_radii[UpperRight]; }
    float LowerLeftCornerRadius() const { return m_radii[LowerLeft]; }
    float LowerRightCornerRadius() const { return m_radii[LowerRight]; }
    void SetUpperLeftCornerRadius(float radius) { SetRadius(UpperLeft, radius); }
    void SetUpperRightCornerRadius(float radius) { SetRadius(UpperRight, radius); }
    void SetLowerLeftCornerRadius(float radius) { SetRadius(LowerLeft, radius); }
    void SetLowerRightCornerRadius(float radius) { SetRadius(LowerRight, radius); }
    /// Upper left, upper right, lower left, lower right.
    QVector4D CornerRadii() const;
    void SetCornerRadii(const QVector4D& radii);

    /// Centred, at the size of its texture.
    Q_INVOKABLE void SetNativeSize();

    /// Also writes the radii back, clamped, as the drawing uses them.
    Mesh BuildMesh() const override;

signals:
    void meshChanged();

private:
    enum Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    void SetRadius(Corner corner, float radius);

    QImage m_texture;
    int m_segments = 16;
    bool m_normalized = true;
    mutable std::array<float, 4> m_radii{};
};
