#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/materials/Texture.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr PackedColor RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

class Onlooker final : public Component {
public:
    void OnBecameVisible() override { sightings += '+'; }
    void OnBecameInvisible() override { sightings += '-'; }

    std::string sightings;
};

class ClippedSquare final : public Renderer {
public:
    void Draw(DrawList& list) override {
        list.AddQuads(object(), Mesh::Load("Quad")->vertices, *sharedMaterial(), Rect{0, -1, 1, 2});
    }
};

// The bytes of the picture in a PNG file. Each test runs in a process of its own, side by side with the others and with
// other runs of the tests: each writes a file of its own.
std::string PngOf(const Image& picture) {
    const std::string path = testing::TempDir() + "picture-" + std::to_string(getpid()) + ".png";
    picture.SavePng(path);
    std::string bytes;
    {
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    std::filesystem::remove(path);
    return bytes;
}

// The camera sees 2 units across for each unit ahead, on a blue ground.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { Screen::SetSize(64, 64); }

    static Ref<MeshRenderer> Square(Vec3 position, float size, Color color) {
        const Ref<Object> square = Build("components: {MeshRenderer: {mesh: Quad}}");
        square->SetLocalPose(position, NO_ROTATION, Vec3(size));
        auto renderer = square->GetComponent<MeshRenderer>();
        renderer->material()->SetColor("_MainColor", color);
        return renderer;
    }

    // A picture of one colour, one pixel unless asked for more, as art/textures/<name>.png.
    static std::shared_ptr<Texture> PictureFile(const std::string& name, Color color, int side = 1) {
        Content::Instance().Override("art/textures/" + name + ".png", PngOf(Image(side, side, color)));
        return Texture::Load(name);
    }

    static std::shared_ptr<Texture> OrangePicture() { return PictureFile("Orange", {1, 0.5f, 0.25f}); }

    static PackedColor Pixel(int x = 32, int y = 32) { return Graphics::Instance().Capture().At(x, y); }

    Ref<Camera> camera =
        Build("components: {Camera: {fieldOfView: 90, backgroundColor: '#0000FF'}}")->GetComponent<Camera>();
};

TEST_F(DrawingTest, ShowsFrontFacesWhereTheCameraSaysTheyAreEvenWhenMirrored) {
    camera->object().SetPosition({0, 0, 800'000});
    const Ref<MeshRenderer> square = Square({5, 5, 800'010}, 4, {1, 0, 0});
    const Vec3 onScreen = camera->WorldToScreenPoint(square->object().position());
    EXPECT_LT(glm::distance(onScreen, Vec3(48, 48, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), square->object().position()), 0.01f);
    EXPECT_EQ(Pixel(48, 16), RED);

    square->object().SetLocalScale({-4, 4, 4});
    EXPECT_EQ(Pixel(48, 16), RED);
    square->object().SetLocalRotation(Euler(0, 180, 0));
    EXPECT_EQ(Pixel(48, 16), BLUE);
}

TEST_F(DrawingTest, FogAndSkyApplyOnlyWhereTheCameraAsks) {
    RenderSettings::Instance().fogColor = {0, 1, 0};
    RenderSettings::Instance().globals.SetColor("_SkyGradientTopColor", {1, 0, 0});
    RenderSettings::Instance().fogEnd = 900;
    Square({0, 0, 900}, 600, WHITE);  // large enough to stay in view as it sinks into the fog
    EXPECT_EQ(Pixel(), PackedColor());

    camera->atmosphere = true;
    camera->clear = Camera::Clear::sky;
    EXPECT_EQ(Pixel(), GREEN);
    EXPECT_EQ(Pixel(32, 0), RED);
}

TEST_F(DrawingTest, BlendedThingsGoBackToFrontAndQuadsAreClipped) {
    const auto texture = Texture::Create(Image(1, 1, {1, 0, 0}));
    const auto glass = std::make_shared<Material>("Flat", Material::Blend::alpha);
    glass->SetMainTexture(texture);
    Build("{position: [0, 0, 5], scale: 5}")->AddComponent<ClippedSquare>()->SetSharedMaterial(glass);
    Square({0, 0, 10}, 10, {0, 1, 0})->material()->blend = Material::Blend::alpha;
    EXPECT_EQ(Pixel(40), RED);
    EXPECT_EQ(Pixel(24), GREEN);

    texture->Write(0, 0, Image(1, 1, {0, 0, 1}));
    EXPECT_EQ(Pixel(40), BLUE);
}

// A picture with nothing to see through, and glyphs' coverage, reach the driver in smaller layouts of their own.
TEST_F(DrawingTest, PicturesKeepTheirColoursInEveryLayoutTheDriverHolds) {
    const Ref<MeshRenderer> square = Square({0, 0, 10}, 10, WHITE);
    square->material()->SetMainTexture(OrangePicture());
    const PackedColor orange = Pixel();
    EXPECT_EQ(orange.r, 255);
    EXPECT_NEAR(orange.g, 128, 2);
    EXPECT_NEAR(orange.b, 64, 4);

    const auto coverage = Texture::CreateCoverage(1, 1);
    square->material()->SetMainTexture(coverage);
    square->material()->SetColor("_MainColor", {1, 0, 0});
    square->material()->blend = Material::Blend::alpha;
    EXPECT_EQ(Pixel(), BLUE);
    coverage->WriteCoverage(0, 0, 1, 1, std::vector<std::uint8_t>{255});
    EXPECT_EQ(Pixel(), RED);

    square->material()->SetMainTexture(PictureFile("Veil", WHITE.WithAlpha(0.5f)));
    const PackedColor veiled = Pixel();
    EXPECT_NEAR(veiled.r, 128, 1);
    EXPECT_EQ(veiled.g, 0);
    EXPECT_NEAR(veiled.b, 127, 1);
}

// The driver holds a white veil as its alpha alone, and in this small window only at its smallest size.
TEST_F(DrawingTest, AFilePictureWrittenOverShowsWhatWasWrittenAtAnySizeOfWindow) {
    const Ref<MeshRenderer> square = Square({0, 0, 10}, 10, WHITE);
    square->material()->blend = Material::Blend::alpha;
    for (const bool isSmallWindow : {true, false}) {
        if (!isSmallWindow) RenderSettings::Instance().fullDetailWindow = Screen::Size();
        const std::string name = isSmallWindow ? "SmallVeil" : "LargeVeil";
        const std::shared_ptr<Texture> veil = PictureFile(name, WHITE.WithAlpha(0.5f), 16);
        square->material()->SetMainTexture(veil);
        EXPECT_NEAR(Pixel().r, 128, 1) << name;

        veil->Write(0, 0, Image(16, 16, {1, 0, 0}));
        EXPECT_EQ(Pixel(), RED) << name;
    }
}

TEST_F(DrawingTest, APictureThatOnlyTheDriverKeepsIsReadAgainWhenAskedFor) {
    const auto texture = OrangePicture();
    Square({0, 0, 10}, 10, WHITE)->material()->SetMainTexture(texture);
    Pixel();
    EXPECT_EQ(texture->image().At(0, 0), PackedColor::From({1, 0.5f, 0.25f}));
}

// Stripes four pixels wide, red and green, in a picture large enough to be decoded ahead.
std::string StripedPng() {
    Image stripes(512, 512);
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x) stripes.At(x, y) = x / 4 % 2 ? GREEN : RED;
    }
    return PngOf(stripes);
}

TEST_F(DrawingTest, AShrunkPictureShowsTheMeanOfItsPixelsWhereverItWasDecoded) {
    Content::Instance().Override("art/textures/Stripes.png", StripedPng());
    for (const bool decodesAhead : {false, true}) {
        Texture::Unload("Stripes");
        const std::shared_ptr<Texture> texture = Texture::Load("Stripes");
        if (decodesAhead) {
            EXPECT_TRUE(texture->DecodeAheadIfLarge());
        }
        const float x = decodesAhead ? 5 : -5;
        Square({x, 0, 10}, 1, WHITE)->material()->SetMainTexture(texture);
        // An opaque picture reaches the driver in two bytes a pixel, with five bits of red.
        const PackedColor mean = Pixel(decodesAhead ? 48 : 16);
        EXPECT_NEAR(mean.r, 128, 5) << "decoded ahead: " << decodesAhead;
        EXPECT_NEAR(mean.g, 128, 2) << "decoded ahead: " << decodesAhead;
    }
}

// The stripes seen at one of their pixels to one of the window's, which draws from the picture's full size.
TEST_F(DrawingTest, AWindowSmallerThanTheArtWasPaintedForGetsPicturesFromTheSizeItShowsThemAt) {
    Content::Instance().Override("art/textures/Stripes.png", StripedPng());
    Square({0, 0, 10}, 160, WHITE)->material()->SetMainTexture(Texture::Load("Stripes"));
    const auto reds = [] {
        const Image picture = Graphics::Instance().Capture();
        std::vector<int> row;
        for (int x = 24; x < 40; ++x) row.push_back(picture.At(x, 32).r);
        return row;
    };
    // This window is a fifteenth as wide and a twenty-second as tall as the art is meant for: the driver gets the
    // stripes from a sixteenth of their size, where they have run together.
    EXPECT_THAT(reds(), testing::Each(testing::AllOf(testing::Ge(123), testing::Le(133))));

    // As when the window grows as large as the art is meant for.
    RenderSettings::Instance().fullDetailWindow = Screen::Size();
    EXPECT_THAT(reds(), testing::AllOf(testing::Contains(255), testing::Contains(0)));
}

// The painter sends these on at the start of a frame, so that a large picture is not held twice until it is drawn.
TEST_F(DrawingTest, APictureDecodedAheadIsHandedOnOnceWhenDoneAndNotAfterItsLastUserHasGone) {
    Content::Instance().Override("art/textures/Stripes.png", StripedPng());
    Content::Instance().Override("art/textures/Dropped.png", StripedPng());
    const std::shared_ptr<Texture> kept = Texture::Load("Stripes");
    ASSERT_TRUE(kept->DecodeAheadIfLarge());
    ASSERT_TRUE(Texture::Load("Dropped")->DecodeAheadIfLarge());
    Texture::Unload("Dropped");

    const auto awaitDecoded = [] {
        std::vector<std::shared_ptr<Texture>> decoded;
        for (int tries = 0; decoded.empty() && tries < 1000; ++tries) {
            decoded = Texture::TakeDecodedAhead();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return decoded;
    };
    EXPECT_EQ(awaitDecoded(), std::vector{kept});
    EXPECT_TRUE(Texture::TakeDecodedAhead().empty());
    Square({0, 0, 10}, 1, WHITE)->material()->SetMainTexture(kept);
    EXPECT_NEAR(Pixel().g, 128, 2);

    // Once only the driver keeps it, as when a growing window has outgrown it, it is decoded ahead again.
    kept->DecodeAhead();
    EXPECT_EQ(awaitDecoded(), std::vector{kept});
}

TEST_F(DrawingTest, ASkinFollowsItsBone) {
    const auto mesh = std::make_shared<Mesh>(*Mesh::Load("Quad"));
    mesh->joints = {{"Bone"}};
    mesh->influences.resize(4);
    const Ref<Object> figure =
        Build("children: {Bone: {position: [1, 0, 2]}, Skin: {components: {SkinnedMeshRenderer: }}}");
    figure->GetComponentInChildren<SkinnedMeshRenderer>()->mesh = mesh;
    EXPECT_EQ(Pixel(48), PackedColor());
    EXPECT_EQ(Pixel(32), BLUE);
}

// Ahead at 100, where a pixel is 3 units wide, a line 0.1 thick misses every pixel unless its sides say which way they
// face, as those of a wire or a post do: as a fraction of a turn from the right. Elsewhere an alpha is only an alpha.
TEST_F(DrawingTest, ThinLinesStayWholeFarAwayWithoutMultisampling) {
    RenderSettings::Instance().antiAliasing = 0;
    // The pixels of the middle two rows, or columns, that show the line.
    const auto pixelsShown = [](bool isUpright, bool isMarked, bool hasThinParts = true) {
        const auto line = std::make_shared<Mesh>(*Mesh::Load("Quad"));
        for (Vertex& vertex : line->vertices) {
            const float side = isUpright ? vertex.position.x : vertex.position.y;
            const float facing = isUpright ? (side > 0 ? 0 : 0.5f) : (side > 0 ? 0.25f : 0.75f);
            vertex.color = PackedColor::From({1, 0, 0, isMarked ? facing : 1});
        }
        const Ref<MeshRenderer> renderer = Square({0, 0, 100}, 1, WHITE);
        renderer->object().SetLocalScale(isUpright ? Vec3(0.1f, 200, 1) : Vec3(200, 0.1f, 1));
        renderer->material()->SetFloat("_ThinParts", hasThinParts ? 1 : 0);
        renderer->mesh = line;
        const Image picture = Graphics::Instance().Capture();
        renderer->object().SetActive(false);
        int shown = 0;
        for (int along = 0; along < 64; ++along) {
            const auto at = [&](int across) {
                return isUpright ? picture.At(across, along) : picture.At(along, across);
            };
            shown += at(31) == RED || at(32) == RED;
        }
        return shown;
    };
    for (const bool isUpright : {false, true}) {
        EXPECT_EQ(pixelsShown(isUpright, false), 0) << isUpright;
        EXPECT_EQ(pixelsShown(isUpright, true), 64) << isUpright;
        EXPECT_EQ(pixelsShown(isUpright, true, false), 0) << isUpright;
    }
}

TEST_F(DrawingTest, EveryShaderCompilesInEveryVariant) {
    for (const std::string& shader : Content::Instance().List("content/shaders", ".glsl")) {
        if (shader == "Common") continue;
        Content::Instance().Override("content/materials/" + shader + ".yaml", "{cutout: true, shader: " + shader + "}");
        Material::Load(shader)->SetMainTexture(Texture::Create(Image(1, 1)));
    }
    for (const std::string& material : Content::Instance().List("content/materials", ".yaml")) Material::Load(material);
    const OffscreenContext context;
    GlPainter().WarmUp(0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(DrawingTest, CopiesShareOneCallAndWhatIsOutOfSightCostsNothing) {
    const Ref<MeshRenderer> square = Square({0, 0, 10}, 1, WHITE);
    for (const float z : {20, 30, -20, 400}) square->object().Instantiate({0, 0, z}, NO_ROTATION);
    Square({0, 0, 25}, 1, BLACK);
    camera->layerCullDistances[0] = 300;
    EXPECT_EQ(Graphics::Measure().drawCalls, 2);
    EXPECT_EQ(Graphics::Measure().triangles, 8);
}

TEST_F(DrawingTest, VisibilityIsReportedWithoutDrawingAndAllowsForTheBend) {
    const Ref<Object> object = Build("position: [0, 150, 100]");
    const auto onlooker = object->AddComponent<Onlooker>();
    const auto renderer = object->AddComponent<MeshRenderer>();
    Step();
    EXPECT_EQ(onlooker->sightings, "");

    camera->atmosphere = true;
    RenderSettings::Instance().globals.SetVector(RenderSettings::BEND, {0, -0.01f, 0, 0});
    Step(2);
    renderer->SetEnabled(false);
    Step(2);
    renderer->SetEnabled(true);
    Step(2);
    EXPECT_EQ(onlooker->sightings, "+-+");
}

TEST_F(DrawingTest, BadArtIsAContentErrorThatNamesIt) {
    Content::Instance().Override("art/models/Broken.glb", "glTF");
    for (const char* yaml : {"model: Broken", "components: {MeshRenderer: {mesh: Broken}}",
                             "components: {MeshRenderer: {material: {textures: {_MainTex: Broken}}}}"}) {
        EXPECT_THAT([&] { Build(yaml); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("Broken."))) << yaml;
    }
}

}  // namespace
}  // namespace engine
