/*
 * Checks two text fields of one scene, one whose keyboard is asked for by number and one whose
 * kind is stepped through. The fixture loads the scene before each test. The hints are read from
 * the field's item rather than from the component, so the tests cover the way from the one to the
 * other.
 */
#include "devscenes/engine/ExampleClass.h"
#include "devscenes/engine/KeyType.h"
#include "platform/engine/SceneObjects.h"
#include "tests/support/SteppedDevScenes.h"

#include <QQuickItem>

namespace {

class Keyboards : public SteppedDevScenes {
protected:
    void SetUp() override { LoadScene("ExampleClass"); }

    static Qt::InputMethodHints Hints(const char* field)
    {
        return FindObject(field)->property("inputMethodHints").value<Qt::InputMethodHints>();
    }
};

} // namespace

TEST_F(Keyboards, TheFieldHoldsHelloWorldAndAtMostThirtyCharacters)
{
    ExampleClass* const example = FindObjectOfType<ExampleClass>();
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(example->stringToEdit.text(), "Hello World");
    EXPECT_EQ(FindObject("stringToEdit")->property("text").toString(), "Hello World");

    // 29 letters and 2 more make 31; the limit of 30 keeps the b and drops the c.
    example->stringToEdit.edit(QString(29, 'a') + "bc");
    EXPECT_EQ(example->stringToEdit.text(), QString(29, 'a') + "b");
}

// Each button gives the field the hints of its keyboard and the focus, and says which keyboard was asked for.
TEST_F(Keyboards, ButtonsAskForTheirKeyboardOnTheField)
{
    ExampleClass* const example = FindObjectOfType<ExampleClass>();
    ASSERT_NE(example, nullptr);
    QQuickItem* const field = FindObject("stringToEdit");
    EXPECT_EQ(example->keyboards(),
              QStringList({"Default", "ASCIICapable", "Numbers and Punctuation", "URL", "NumberPad", "PhonePad",
                           "NamePhonePad", "EmailAddress", "Social", "Search"}));

    // Numbers count from 0 in the list above: 4 is NumberPad, 7 EmailAddress.
    example->Open(4);
    EXPECT_EQ(example->opened(), "NumberPad");
    EXPECT_EQ(Hints("stringToEdit"), Qt::ImhDigitsOnly);
    EXPECT_TRUE(field->hasActiveFocus());
    example->Open(7);
    EXPECT_EQ(example->opened(), "EmailAddress");
    EXPECT_EQ(Hints("stringToEdit"), Qt::ImhEmailCharactersOnly);

    // One past the last of the ten, so the earlier choice stands.
    example->Open(10);
    EXPECT_EQ(example->opened(), "EmailAddress");
}

TEST_F(Keyboards, KeyTypeStepsThroughEveryKindBackToTheFirst)
{
    KeyType* const keyType = FindObjectOfType<KeyType>();
    ASSERT_NE(keyType, nullptr);
    Frames();
    EXPECT_EQ(keyType->typeName(), "Default");
    EXPECT_EQ(Hints("KeyTypeField"), Qt::ImhNone);

    QStringList shown;
    std::map<QString, Qt::InputMethodHints> hints;
    // Ten steps for ten kinds: the first already leaves Default, so the last comes back to it.
    for (int step = 0; step < 10; ++step) {
        keyType->Next();
        shown << keyType->typeName();
        hints[keyType->typeName()] = Hints("KeyTypeField");
    }
    EXPECT_EQ(shown, QStringList({"ASCIICapable", "Numbers and Punctuation", "URL", "NumberPad", "PhonePad",
                                  "NamePhonePad", "EmailAddress", "Social", "Search", "Default"}));
    // Looking up a name that was not shown would add it with no hints, which equals ImhNone; the
    // check of the order above is what proves that Default was reached.
    EXPECT_EQ(hints["URL"], Qt::ImhUrlCharactersOnly);
    EXPECT_EQ(hints["NumberPad"], Qt::ImhDigitsOnly);
    EXPECT_EQ(hints["PhonePad"], Qt::ImhDialableCharactersOnly);
    EXPECT_EQ(hints["Default"], Qt::ImhNone);
}
