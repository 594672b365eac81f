/*
 * Spreads the characters of a text, either by moving the vertices of a given mesh or by setting
 * font and padding on a Qt Quick text item. ModifyMesh() works on a triangle list copied from the
 * quads and writes each moved vertex back. Awake() takes the other way: it calls Apply() once and
 * again after each change of the spacing.
 */
#include "TextSpacing.h"

#include <QFont>
#include <QQuickItem>

void TextSpacing::ModifyMesh(std::vector<QPointF>& quadVertices, const QString& text, Alignment alignment,
                             float spacing)
{
    // The mesh as a triangle list: each quad's vertices 0, 1, 2, 2, 3, 0.
    std::vector<QPointF> stream;
    stream.reserve(quadVertices.size() / 4 * 6);
    // An incomplete quad at the end is left out.
    for (std::size_t quad = 0; quad + 3 < quadVertices.size(); quad += 4) {
        for (const int corner : {0, 1, 2, 2, 3, 0})
            stream.push_back(quadVertices[quad + corner]);
    }
    const int size = int(stream.size());
    const auto write = [&](int i) {
        // Positions 3 and 5 of each six repeat corners 2 and 0, so they need no writing back.
        // Stream vertex 10 has k = 4 and q = 1 and goes to quad vertex 7.
        const int k = i % 6, q = i / 6;
        if (k <= 2)
            quadVertices[std::size_t(4 * q + k)] = stream[std::size_t(i)];
        else if (k == 4)
            quadVertices[std::size_t(4 * q + 3)] = stream[std::size_t(i)];
    };
    // A vertex within 0.00001 of the origin cannot serve as a line's first reference point.
    const auto isOrigin = [](QPointF p) { return p.x() * p.x() + p.y() * p.y() < 1e-10; };

    const QStringList lines = text.split(QChar(10));
    int start = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // The line break counts as a character of the line it ends. For two lines of two
        // characters each, the first covers stream vertices 0 to 17 and the second 18 to 29. A
        // single line also gets the extra place; indices past the stream are skipped below.
        const bool lastOfSeveral = lines.size() > 1 && index == lines.size() - 1;
        const Line line(start, int(lines[index].size()) + (lastOfSeveral ? 0 : 1));
        start = line.EndVertexIndex() + 1;

        std::optional<QPointF> referenceBefore, referenceAfter;
        QPointF lastBefore, lastAfter;
        for (int i = line.StartVertexIndex(); i <= line.EndVertexIndex(); ++i) {
            if (i < 0 || i >= size)
                continue;
            QPointF& vertex = stream[std::size_t(i)];
            if (!referenceBefore && !isOrigin(vertex))
                referenceBefore = vertex;
            lastBefore = vertex;
            // The integer division gives all six vertices of a character the same offset: with a
            // spacing of 2, the first stays and the third moves by 4.
            vertex.rx() += spacing * float((i - line.StartVertexIndex()) / 6);
            if (!referenceAfter && !isOrigin(vertex))
                referenceAfter = vertex;
            lastAfter = vertex;
            write(i);
        }

        // Spreading pushes the line to the right, and this shift takes it back. If its first
        // reference point stays and its last vertex moves by 4, a centred line returns by 2 and a
        // right-aligned one by 4.
        QPointF shift;
        if (alignment == Alignment::Center) {
            const QPointF before = referenceBefore.value_or(QPointF()), after = referenceAfter.value_or(QPointF());
            shift = (before + lastBefore) / 2 - (after + lastAfter) / 2;
        } else if (alignment == Alignment::Right) {
            shift = lastBefore - lastAfter;
        } else {
            // Left-aligned lines are finished, as the first pass already wrote them back.
            continue;
        }
        for (int i = line.StartVertexIndex(); i <= line.EndVertexIndex(); ++i) {
            if (i < 0 || i >= size)
                continue;
            stream[std::size_t(i)] += shift;
            write(i);
        }
    }
}

void TextSpacing::Awake()
{
    connect(this, &TextSpacing::textSpacingChanged, this, &TextSpacing::Apply);
    Apply();
}

void TextSpacing::Apply()
{
    QQuickItem* const text = item();
    if (!text)
        return;
    // Qt Quick spaces the characters itself, but also after the last one of each line. The padding takes that trailing
    // space back out of the alignment, so that the result matches the mesh rule above.
    QFont font = text->property("font").value<QFont>();
    font.setLetterSpacing(QFont::AbsoluteSpacing, _textSpacing);
    text->setProperty("font", font);
    const int horizontal = text->property("horizontalAlignment").toInt();
    // The trailing space would put a centred line half a spacing too far left; padding the left
    // side by a full spacing moves the centre back by that half.
    if (horizontal == Qt::AlignHCenter)
        text->setProperty("leftPadding", _textSpacing);
    else if (horizontal == Qt::AlignRight)
        text->setProperty("rightPadding", -_textSpacing);
}
