// The noun scene table (tag n): a noun's sense chooses the scene that acts it out in its
// sentence role; some senses are known without a scene, a few have no script yet.
#include "lexicon/key_text.h"
#include "lexicon/person_names.h"
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

void setRobotMarker(World& world) { world.robotObject.robotMarker() = robotMarkerValue; }

constexpr SenseRow sceneRows[] = {
    // Test keys.
    {"fun1", testLine1},
    {"fun2", testLine2},
    {"fun3", testLine3},
    // Persons and the named character: actors, subjects and one-word sentences.
    {nameKey<personNameA, "_ss11000410n">, scene("scenePersonAActor1")},
    {nameKey<personNameA, "_ss11000420n">, scene("scenePersonAActor2")},
    {nameKey<personNameB, "_ss11000420n">, scene("scenePersonBActor2")},
    {nameKey<personNameA, "_ss20100000n">, doesNothing},
    {nameKey<personNameA, "_ss00100400n">, scene("scenePersonASubject")},
    {nameKey<personNameA, "_ss20100400n">, doesNothing},
    {nameKey<characterName, "_ss00100500n">, scene("sceneCharacterSubject05")},
    {nameKey<characterName, "_ss00100400n">, scene("sceneCharacterSubject04")},
    // The sprite 精灵: subjects, one object and one-word sentences.
    {"精灵_ss00100700n", scene("sceneSpriteSubject07")},
    {"精灵_ss00100400n", scene("sceneSpriteSubject04")},
    {"精灵_ss00100500n", scene("sceneSpriteSubject05")},
    {"精灵_ss00100600n", scene("sceneSpriteSubject06")},
    {"精灵_ss20100000n", doesNothing},
    {"精灵_ss20100300n", doesNothing},
    {"精灵_ss20300300n", doesNothing},
    {"精灵_ss20100400n", doesNothing},
    {"精灵_ss20100700n", doesNothing},
    {"精灵_ss20300700n", doesNothing},
    {"精灵_ss00300700n", scene("sceneSpriteObject07")},
    // Fruit: the actors' apples and counting answers, fruit objects, apple and pear subjects,
    // quantity words and one-word sentences.
    {"苹果_ss13000430n", scene("sceneAppleOfActor3")},
    {"苹果_ss13000420n", scene("sceneAppleOfActor2")},
    {"苹果_ss13000520n", scene("sceneAppleOfActor2Question")},
    {"苹果_ss13000410n", scene("sceneAppleOfActor1")},
    {"苹果_ss11000410n", scene("sceneAppleActor1")},
    {"苹果_ss00330402n", scene("sceneAppleFruitObject0402")},
    {"苹果_ss00330700n", scene("sceneAppleFruitObject07")},
    {"橘子_ss00330402n", scene("sceneOrangeFruitObject0402")},
    {"橘子_ss00330401n", scene("sceneOrangeFruitObject0401")},
    {"橘子_ss00330500n", scene("sceneOrangeFruitObject05")},
    {"梨子_ss00330401n", scene("scenePearFruitObject")},
    {"橘子_ss00300400n", scene("sceneOrangeObject")},
    {"梨子_ss00300400n", scene("scenePearObject")},
    {"橘子_ss00300402n", scene("sceneOrangeObject0402")},
    {"苹果_ss00300500n", scene("sceneAppleObject05")},
    {"苹果_ss00300600n", scene("sceneAppleObject06")},
    {"苹果_ss00300700n", scene("sceneAppleObject07")},
    {"苹果_ss00100700n", saysNoCode},
    {"苹果_ss00100400n", scene("sceneAppleSubject04")},
    {"苹果_ss00100500n", scene("sceneAppleSubject05")},
    {"苹果_ss00110500n", scene("sceneAppleSubject105")},
    {"苹果_ss00100600n", saysNoCode},
    {"苹果_ss00500600n", saysNoCode},
    {"苹果_ss00300400n", scene("sceneAppleObject04")},
    {"苹果_ss00300402n", scene("sceneAppleObject0402")},
    {"量_ss00500000n", saysNoCode},
    {"许多_ss00400000n", saysNoCode},
    {"许多_ss00340000n", saysNoCode},
    {"苹果_ss90100000n", scene("sceneApple901")},
    {"梨子_ss00100400n", scene("scenePearSubject")},
    {"梨子_ss11000410n", scene("scenePearActor1")},
    {"梨子_ss13000520n", scene("scenePearOfActor2Question")},
    {"苹果_ss20100000n", doesNothing},
    {"苹果_ss20100400n", doesNothing},
    {"苹果_ss20300400n", doesNothing},
    {"苹果_ss20300700n", doesNothing},
    {"梨子_ss20100300n", doesNothing},
    {"梨子_ss20100700n", doesNothing},
    // Nature and plausibility: autumn trees, the elephant and the ant nest, stones, trees, the elder.
    {"秋天_ss00510000n", scene("sceneAutumnAdverbial")},
    {"秋天_ss00500000n", saysNoCode},
    {"大象_ss00100400n", scene("sceneElephantSubject04")},
    {"蚁窝_ss00300400n", scene("sceneAntNestObject04")},
    {"大象_ss00100500n", scene("sceneElephantSubject05")},
    {"蚁窝_ss00300500n", scene("sceneAntNestObject05")},
    {"石块_ss00300500n", scene("sceneStoneObject")},
    {"树_ss00100500n", scene("sceneTreeSubject")},
    {"树_ss00300400n", scene("sceneTreeObject")},
    {"长辈_ss00300500n", scene("sceneElderObject")},
    // Money, the robot character, a person as an answer, the robot marker, quantities, the mouth
    // of a question, the reason.
    {"钱_ss13000410n", scene("sceneMoneyOfActor1")},
    {"钱_ss11000520n", scene("sceneMoneyActor2Question")},
    {nameKey<robotName, "_ss13000410n">, scene("scenePersonCOfActor1")},
    {nameKey<personNameA, "_ss13000520n">, scene("scenePersonAOfActor2Question")},
    {nameKey<robotName, "_ss11000520n">, scene("scenePersonCActor2Question")},
    {"机器人_ss14000410n", {setRobotMarker, "sets the robot marker, which nothing reads"}},
    {"数量_ss14000526n", doesNothing},
    {"数量_ss14000520n", doesNothing},
    {"嘴_ss13000520n", scene("sceneMouthOfActor2Question")},
    {"原因_ss00300500n", scene("sceneReasonObject")},
    // Body parts with no sentence type: they set or clear the detailed figure's pose flags.
    {"左手_ss00300000n", scene("sceneLeftHandObject00")},
    {"右手_ss00300000n", scene("sceneRightHandObject00")},
    {"双手_ss00300000n", scene("sceneBothHandsObject00")},
    {"左腿_ss00300000n", scene("sceneLeftLegObject00")},
    {"右腿_ss00300000n", scene("sceneRightLegObject00")},
    {"腰_ss00300000n", scene("sceneWaistObject00")},
    {"筋斗_ss00300000n", scene("sceneSomersaultObject00")},
    {"舞蹈_ss00300000n", scene("sceneDanceObject00")},
    // The second sprite word 精灵0: subject scenes of the sprite figure.
    {"精灵0_ss00100400n", scene("sceneSpriteZeroSubject04")},
    {"精灵0_ss00100500n", scene("sceneSpriteZeroSubject05")},
    {"精灵0_ss00100600n", scene("sceneSpriteZeroSubject06")},
    {"精灵0_ss00100700n", scene("sceneSpriteZeroSubject07")},
    // Body parts as objects of a statement: the same pose flags.
    {"左手_ss00300400n", scene("sceneLeftHandObject04")},
    {"右手_ss00300400n", scene("sceneRightHandObject04")},
    {"双手_ss00300400n", scene("sceneBothHandsObject04")},
    {"左腿_ss00300400n", scene("sceneLeftLegObject04")},
    {"右腿_ss00300400n", scene("sceneRightLegObject04")},
    {"腰_ss00300400n", scene("sceneWaistObject04")},
    {"筋斗_ss00300400n", scene("sceneSomersaultObject04")},
    {"舞蹈_ss00300400n", scene("sceneDanceObject04")},
    // OpenGL shapes, songs, media, menus and textured objects.
    {"圆球_ss20100700n", doesNothing},
    {"圆球_ss00100700n", scene("sceneSphereSubject")},
    {"矩形_ss00100700n", scene("sceneRectangleSubject")},
    {"矩形_ss20100700n", doesNothing},
    {"变形体_ss20100700n", doesNothing},
    {"变形体_ss00100700n", scene("sceneMorphBodySubject")},
    {"鸭歌_ss00300400n", scene("sceneDuckSongObject")},
    {"大山歌_ss00300400n", scene("sceneMountainSongObject")},
    {"视频文件_ss00300400n", scene("sceneVideoFileObject")},
    {"图片_ss00300400n", scene("scenePicturesMenu")},
    {"简介_ss20300400n", doesNothing},
    {"简介_ss00300400n", scene("sceneIntroduction")},
    {"音乐_ss00100400n", scene("sceneMusic")},
    {"Kalimba0_ss00400400n", doesNothing},
    {"视频_ss00300400n", scene("sceneVideoMenu")},
    {"音乐_ss00300400n", scene("sceneMusicMenu")},
    {"文件_ss00300400n", scene("sceneFilesMenu")},
    {"游戏_ss00300400n", scene("sceneGamesMenu")},
    {"纸筒人_ss00100400n", scene("sceneTubeManSubject")},
    {"小球_ss00300400n", scene("sceneBallObject")},
    {"圆盘_ss00300400n", scene("sceneDiscObject")},
    {"圆盘_ss00600400n", scene("sceneDiscComplement")},
    {"壁画_ss00300400n", scene("sceneMuralObject")},
    {"棍子_ss00300400n", scene("sceneStickObject")},
    {"墙面_ss00400400n", doesNothing},
    {"双臂_ss00300400n", scene("sceneBothArmsObject")},
    {"嘴_ss00300400n", scene("sceneMouthObject")},
    {"墙壁_ss00500400n", scene("sceneWallAdverbial")},
};

constexpr TableRows tables[] = {{senseTable("n"), sceneRows}};

}  // namespace

std::span<const TableRows> sceneSenseTables() { return tables; }

}  // namespace quor::lexicon
