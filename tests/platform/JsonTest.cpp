/*
 * Checks that described structs are read from JSON text and written back. Sample, with its base,
 * mixes scalars, a vector, nested lists, a map and an optional struct, and its field defaults show
 * which values a text left untouched. Whole samples are compared through their written text.
 */
#include "platform/engine/Json.h"
#include "tests/support/Testing.h"

#include <map>

namespace {

struct Base {
    int code = -1;
};
BOOST_DESCRIBE_STRUCT(Base, (), (code))

struct Sample : Base {
    QString name = "unset";
    bool flag = false;
    qint64 ticks = 0;
    float score = 0;
    QVector2D at;
    std::vector<std::vector<float>> rows;
    std::map<QString, QString> words;
    std::optional<Base> inner;
};
// The field order here, after the base's code, is the order the written text must have; a field
// missing from this list would be neither read nor written.
BOOST_DESCRIBE_STRUCT(Sample, (Base), (name, flag, ticks, score, at, rows, words, inner))

TEST(Json, WritesFieldsInOrderAndReadsThemBack)
{
    // The ticks value lies above 2^53, where a double cannot hold odd integers, so its final 1
    // survives only if the number is kept as an integer.
    const QByteArray text = R"({"code":7,"name":"a\"é\n","flag":true,"ticks":638712864000000001,"score":0.63,)"
                            R"("at":{"x":0.5,"y":2},"rows":[[1,2.5],[]],"words":{"k":"v"},"inner":{"code":3}})";
    const auto sample = Json::FromText<Sample>(text);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->ticks, 638712864000000001);
    EXPECT_EQ(sample->score, 0.63f);
    EXPECT_EQ(Json::ToText(*sample), text);
}

TEST(Json, NumbersTextsAndBooleansStandInForEachOther)
{
    const auto sample = Json::FromText<Sample>(R"({"code":"12","name":3.5,"flag":1,"ticks":true,"score":"0.25"})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->code, 12);
    EXPECT_EQ(sample->name, "3.5");
    EXPECT_TRUE(sample->flag);
    EXPECT_EQ(sample->ticks, 1);
    EXPECT_EQ(sample->score, 0.25f);
}

TEST(Json, UnusableValuesLeaveTheDefaults)
{
    // 1e30 does not fit an int and 1e300 does not fit a float, so code stays -1 and score stays 0,
    // just as for values of the wrong kind.
    for (const char* text : {R"({"other":1})", R"({"code":null,"name":null,"rows":null,"inner":null})",
                             R"({"code":1e30,"name":[],"score":1e300,"ticks":"x","rows":{},"at":5,"inner":"x"})"})
        EXPECT_EQ(Json::ToText(Json::FromText<Sample>(text).value()), Json::ToText(Sample{})) << text;
}

TEST(Json, RejectsWhatIsNotADocumentOfTheRightKind)
{
    for (const char* text : {"", "{\"code\":", "<html>", "[]"})
        EXPECT_FALSE(Json::FromText<Sample>(text)) << text;
    // The mismatch the other way round: an object where a list is wanted.
    EXPECT_FALSE(Json::FromText<std::vector<Base>>("{}"));
}

} // namespace
