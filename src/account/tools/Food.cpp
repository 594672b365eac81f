/*
 * Expresses calories as a number of portions of one food and loads that food's picture.
 */
#include "Food.h"

#include "Tool.h"
#include "backend/Callbacks.h"
#include "platform/framework/Texts.h"

#include <QVariant>

#include <cmath>

namespace Brennolt::Tool {

Food Calories2Food(int calories)
{
    // Rounds up, so a started portion counts whole: 809 calories are 9 eggs, 810 are 2 burgers.
    // Zero gives 0 hams and a negative amount 1.
    const auto portions = [calories](float each) { return int(std::ceil(float(calories) / each)); };
    if (calories >= 810)
        return {"burger", TEXT_KEY("Burgers"), portions(600)};
    if (calories >= 270)
        return {"egg", TEXT_KEY("Eggs"), portions(90)};
    return {"ham", TEXT_KEY("Hams"), calories < 0 ? 1 : portions(30)};
}

Food Calories2FoodSprite(int calories, std::function<void(const QImage&)> onPicture)
{
    const Food food = Calories2Food(calories);
    // The callback is captured by value because the picture may arrive after this function has
    // returned.
    LoadAssest(GetFoodTextureAsset(food.key), [onPicture](const QString&, const QVariant& texture, float) {
        CallIfSet(onPicture, Texture2DToSprite(texture));
    });
    return food;
}

QString GetFoodTextureAsset(const QString& foodKey)
{
    return "Assets/_Brennolt/_UI/ABTexture/Food/" + foodKey + ".png";
}

} // namespace Brennolt::Tool
