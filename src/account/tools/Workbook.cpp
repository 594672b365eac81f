/*
 * Keeps a workbook as a map from zip path to raw bytes and edits single XML parts in it. An edit
 * parses one part, changes the tree and serialises it back, so parts that are not touched keep
 * their bytes. A worksheet is reached in steps: its name in the book gives a relation id, the
 * relation gives a target, and the target gives the path of the part. AddSheet writes that whole
 * chain, FindSheet follows it, and ToBytes zips the map again.
 */
#include "Workbook.h"

#include "platform/engine/Log.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

const QString ContentTypes = "[Content_Types].xml";
const QString Book = "xl/workbook.xml";
const QString BookRelations = "xl/_rels/workbook.xml.rels";

// Stands above the constants built from it, because objects of one source file are initialised in
// the order of their definitions.
const QByteArray Schemas = "http://schemas.openxmlformats.org/";
const QByteArray MainSchema = Schemas + "spreadsheetml/2006/main";
const QByteArray RelationSchema = Schemas + "officeDocument/2006/relationships";
const QByteArray ContentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// The content goes in unescaped, so it has to be well-formed XML already.
QByteArray Document(const QByteArray& tag, const QByteArray& schema, const QByteArray& content)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><)" + tag + " xmlns=\"" + schema + "\">" + content + "</" + tag
         + '>';
}

// Call it right after the archive call in question, since the message is the handle's latest
// error.
void Check(archive* zip, bool isFine)
{
    if (!isFine)
        throw Error(QString("Workbook: ") + archive_error_string(zip));
}

// Looks at direct children only and ignores case, so "Data" also finds a sheet named "data". The
// result is a null element when nothing matches.
QDomElement Find(const QDomElement& parent, const QString& attribute, const QString& value)
{
    QDomElement child = parent.firstChildElement();
    while (!child.isNull() && child.attribute(attribute).compare(value, Qt::CaseInsensitive) != 0)
        child = child.nextSiblingElement();
    return child;
}

/// The row or cell with that reference, made if need be. Everything before it has been written, so it belongs right
/// after `previous`.
QDomElement Place(QDomElement parent, const QDomElement& previous, const QString& tag, const QString& reference)
{
    QDomElement element = previous.isNull() ? parent.firstChildElement() : previous.nextSiblingElement();
    // An element without a reference takes its position as its place and passes for the one
    // wanted. With rows 1 and 4 present and row 2 wanted, row 4 does not match, and a new row goes
    // in between, which keeps the references ascending.
    if (element.isNull() || element.attribute("r", reference) != reference) {
        element = parent.ownerDocument().createElement(tag);
        // insertBefore with a null reference node puts the element first, whereas insertAfter with
        // one would put it last.
        previous.isNull() ? parent.insertBefore(element, {}) : parent.insertAfter(element, previous);
    }
    element.setAttribute("r", reference);
    return element;
}

void SetText(QDomElement cell, const QString& text)
{
    // An old value or formula has to go, or it would stand beside the new text. The cell's other
    // attributes, such as its style, stay.
    while (cell.hasChildNodes())
        cell.removeChild(cell.firstChild());
    // The text is stored in the cell itself, so the shared string table needs no change. Numbers
    // are written as texts too.
    cell.setAttribute("t", "inlineStr");
    QDomDocument document = cell.ownerDocument();
    QDomElement content = document.createElement("t");
    // Keeps leading and trailing spaces, which a reader may otherwise drop.
    content.setAttribute("xml:space", "preserve");
    content.appendChild(document.createTextNode(text));
    cell.appendChild(document.createElement("is")).appendChild(content);
}

} // namespace

// Lays down the smallest set of parts that the other methods rely on: the content types, the
// package relation that leads to the book, the book's still empty relations and its empty sheet
// list.
Workbook::Workbook()
{
    const QByteArray package = Schemas + "package/2006/";
    m_parts[ContentTypes] =
        Document("Types", package + "content-types",
                 R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                 R"(<Override PartName="/xl/workbook.xml" ContentType=")"
                     + ContentType + R"(sheet.main+xml"/>)");
    m_parts["_rels/.rels"] = Document("Relationships", package + "relationships",
                                      R"(<Relationship Id="book" Target="xl/workbook.xml" Type=")" + RelationSchema
                                          + R"(/officeDocument"/>)");
    m_parts[BookRelations] = Document("Relationships", package + "relationships", {});
    m_parts[Book] = Document("workbook", MainSchema, "<sheets/>");
}

Workbook::Workbook(const QByteArray& zip)
{
    // The owner frees the reader on every way out, also when Check throws.
    const std::unique_ptr<archive, decltype(&archive_read_free)> owner(archive_read_new(), archive_read_free);
    archive* const reader = owner.get();
    archive_read_support_format_zip(reader);
    Check(reader, archive_read_open_memory(reader, zip.data(), zip.size()) == ARCHIVE_OK);
    archive_entry* entry = nullptr;
    for (int status; (status = archive_read_next_header(reader, &entry)) != ARCHIVE_EOF;) {
        Check(reader, status == ARCHIVE_OK);
        // Directories and other special entries are not kept, as the paths of the files already
        // carry their folders.
        if (archive_entry_filetype(entry) != AE_IFREG)
            continue;
        // The lookup creates the part even when the entry holds no data, so empty files survive a
        // round trip.
        QByteArray& part = m_parts[archive_entry_pathname(entry)];
        char buffer[16384];
        while (const la_ssize_t size = archive_read_data(reader, buffer, sizeof buffer)) {
            // Zero ends the loop, and a negative size is an error that must be caught before it is
            // used as a length.
            Check(reader, size > 0);
            part.append(buffer, size);
        }
    }
}

void Workbook::AddSheet(const QString& name)
{
    // One to 31 characters, none of them a slash, backslash, question mark, asterisk, colon or
    // square bracket. The \z also refuses a trailing line break, which a dollar sign would let
    // through.
    static const QRegularExpression allowed(R"(\A[^\\/?*:\[\]]{1,31}\z)");
    if (!allowed.match(name).hasMatch() || !FindSheet(name).isEmpty())
        throw Error("A new worksheet cannot be named " + name);

    const QDomElement sheets = Parse(Book).documentElement().firstChildElement("sheets");
    QString id, part;
    // The empty id forces a first pass. A number is skipped when either its part or its sheetId is
    // taken: with the ids 1 and 3 in use and a part sheet2.xml present, the new sheet gets 4.
    for (int number = 1; id.isEmpty() || m_parts.contains(part) || !Find(sheets, "sheetId", id).isNull(); ++number) {
        id = QString::number(number);
        part = "xl/worksheets/sheet" + id + ".xml";
    }
    m_parts[part] = Document("worksheet", MainSchema, "<sheetData/>");
    Append(ContentTypes, "Types", "Override",
           {{"PartName", '/' + part}, {"ContentType", ContentType + "worksheet+xml"}});
    // Targets are relative to the xl folder, so mid(3) cuts "xl/" and leaves
    // "worksheets/sheet1.xml". FindSheet puts the prefix back.
    Append(BookRelations, "Relationships", "Relationship",
           {{"Id", "sheet" + id}, {"Type", RelationSchema + "/worksheet"}, {"Target", part.mid(3)}});
    // The entry declares the r prefix itself, because the book made by the default constructor
    // does not declare it at its root.
    Append(Book, "sheets", "sheet",
           {{"name", name}, {"sheetId", id}, {"xmlns:r", RelationSchema}, {"r:id", "sheet" + id}});
}

void Workbook::WriteRows(const QString& sheetName, const QList<QStringList>& rows)
{
    const QString part = FindSheet(sheetName);
    if (part.isEmpty())
        throw Error("There is no worksheet named " + sheetName);

    // QDom elements are handles to shared nodes, so the edits made through them below show up in
    // this document.
    const QDomDocument document = Parse(part);
    QDomElement sheet = document.documentElement();
    // The sheet's extent and a row's spans are optional, and would no longer be true.
    sheet.removeChild(sheet.firstChildElement("dimension"));
    QDomElement row;
    for (qsizetype y = 0; y < rows.size(); ++y) {
        const QString number = QString::number(y + 1);
        // The previous row is passed in and replaced by the new one, so the search goes on from
        // there instead of from the top. Rows and cells beyond the table keep their content.
        row = Place(sheet.firstChildElement("sheetData"), row, "row", number);
        row.removeAttribute("spans");
        QDomElement cell;
        for (qsizetype x = 0; x < rows[y].size(); ++x) {
            // The column is a single letter, so x must stay below 26: x = 2 and y = 0 give "C1".
            cell = Place(row, cell, "c", QChar(char('A' + x)) + number);
            SetText(cell, rows[y][x]);
        }
    }
    // An indent of -1 adds no whitespace, which could otherwise end up between the elements of the
    // sheet.
    m_parts[part] = document.toByteArray(-1);
}

QByteArray Workbook::ToBytes() const
{
    // Declared before the writer's owner and so destroyed after it, because freeing an unfinished
    // writer may still append to these bytes.
    QByteArray zip;
    const auto append = [](archive*, void* target, const void* data, size_t size) {
        static_cast<QByteArray*>(target)->append(static_cast<const char*>(data), qsizetype(size));
        // Returning the full size tells libarchive that everything was taken.
        return la_ssize_t(size);
    };
    const std::unique_ptr<archive, decltype(&archive_write_free)> owner(archive_write_new(), archive_write_free);
    archive* const writer = owner.get();
    archive_write_set_format_zip(writer);
    // Without this the last block would be padded with zeros after the end of the zip.
    archive_write_set_bytes_in_last_block(writer, 1);
    Check(writer, archive_write_open(writer, &zip, nullptr, append, nullptr) == ARCHIVE_OK);
    for (auto part = m_parts.begin(); part != m_parts.end(); ++part) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), qUtf8Printable(part.key()));
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        // The size has to be known before the header is written.
        archive_entry_set_size(entry.get(), part->size());
        Check(writer, archive_write_header(writer, entry.get()) == ARCHIVE_OK);
        Check(writer, archive_write_data(writer, part->data(), part->size()) == part->size());
    }
    // Closing writes the zip's central directory, so the bytes are complete only after it, and a
    // failure here counts like any other.
    Check(writer, archive_write_close(writer) == ARCHIVE_OK);
    return zip;
}

QDomDocument Workbook::Parse(const QString& part) const
{
    QDomDocument document;
    // A part that is absent yields empty bytes, which do not parse, so absent and malformed parts
    // fail alike. The returned tree is separate from m_parts until a caller stores it.
    if (!document.setContent(m_parts.value(part)))
        throw Error("The workbook has no readable " + part);
    return document;
}

QString Workbook::FindSheet(const QString& name) const
{
    const QDomDocument book = Parse(Book);
    const QDomDocument relations = Parse(BookRelations);
    const QDomElement sheet = Find(book.documentElement().firstChildElement("sheets"), "name", name);
    if (sheet.isNull())
        return {};
    const QString target = Find(relations.documentElement(), "Id", sheet.attribute("r:id")).attribute("Target");
    // A target with a leading slash counts from the package root, others from xl. A sheet whose
    // relation is missing gives just "xl/", which is not empty, so its name still counts as taken
    // and Parse throws for it.
    return target.startsWith('/') ? target.mid(1) : "xl/" + target;
}

void Workbook::Append(const QString& part, const QString& parent, const QString& tag,
                      const QMap<QString, QString>& attributes)
{
    QDomDocument document = Parse(part);
    QDomElement element = document.createElement(tag);
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute)
        element.setAttribute(attribute.key(), attribute.value());
    // Takes the first element of that name anywhere in the part, the root included. If there is
    // none, the null node refuses the child and the throw comes before m_parts is changed.
    if (document.elementsByTagName(parent).at(0).appendChild(element).isNull())
        throw Error("The workbook has no readable " + part);
    m_parts[part] = document.toByteArray(-1);
}
