#pragma once

#include "platform/engine/Behaviour.h"

#include <QPointF>

/// One line of a text mesh: six stream vertices for each of its characters.
class Line {
public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex)
        , _endVertexIndex(startVertexIndex + 6 * length - 1)
        , _vertexCount(6 * length)
    {
    }
    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
};

/// Widens the letter spacing of its text line by line, keeping centred and right-aligned lines in place.
class TextSpacing : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float textSpacing MEMBER _textSpacing NOTIFY textSpacingChanged)

public:
    enum class Alignment { Left, Center, Right };

    /// Moves the quads of a text mesh, four vertices to a character, y upward. Quads that the text lacks are skipped.
    static void ModifyMesh(std::vector<QPointF>& quadVertices, const QString& text, Alignment alignment, float spacing);

    float _textSpacing = 1;

signals:
    void textSpacingChanged();

protected:
    void Awake() override;

private:
    void Apply();
};
