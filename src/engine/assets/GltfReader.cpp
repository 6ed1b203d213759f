/*
 * Turns the bytes of a binary glTF file into a Model. The Reader parses the file in its
 * constructor; Read then walks the nodes of one scene and converts the animations. Nodes lead to
 * meshes, and meshes to joints, vertices and materials, with every array of numbers widened to
 * Vec4 by ReadAccessor on the way. Positions, rotations and inverse bind matrices are mirrored in
 * x as they are stored. The half-built model, the name counts and the finished meshes are shared
 * state, and Read moves the model out at the end, so a Reader serves one call.
 */
#include "engine/assets/GltfReader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetCache.h"
#include "engine/assets/Content.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Texture.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

// Ends the recursion of ReadNodes when nodes form a cycle. Roots have depth 0 and even a leaf
// makes a call for its empty child list, so 128 levels of nodes fit and a 129th throws.
constexpr int DEEPEST_NODE = 128;
constexpr Vec4 MIRROR_POINT{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring x keeps a turn about x and reverses turns about y and z: (0,
// 0.707, 0, 0.707), a quarter turn about y, becomes (0, -0.707, 0, 0.707).
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

// Components that the list lacks keep their fallback, so an empty list, which is how an omitted
// property arrives, gives the fallback whole. Numbers past the fourth are ignored.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
    for (std::size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// The bytes may lie at any address, so they are copied rather than read through a cast pointer. A
// normalized integer is divided by its type's largest value: the byte 128 becomes 128 / 255, about
// 0.502.
template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    T number;
    std::memcpy(&number, bytes, sizeof(T));
    const auto value = static_cast<float>(number);
    return isNormalized && std::is_integral_v<T> ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
}

// Picks the C++ type that matches the accessor's component type. The normalized flag counts only
// for 8-bit and 16-bit integers; wider integers and floats come through as they are.
float ReadNumber(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw std::runtime_error("an accessor holds numbers of an unknown type");
    }
}

// "../textures/Trains/Red.png" is the texture "Trains/Red".
std::string TextureName(const std::string& uri) {
    constexpr std::string_view FOLDER = "textures/";
    const std::size_t folder = uri.find(FOLDER);
    // An empty uri has no such folder either, so it is refused here too.
    if (folder == std::string::npos) throw std::runtime_error("its pictures must be files in textures/");
    const std::string file = uri.substr(folder + FOLDER.size());
    // Without a dot `rfind` gives npos, and the whole name is kept.
    return file.substr(0, file.rfind('.'));
}

// The file's indices are checked as they are used, by `at`.
class Reader {
public:
    // Parses everything at once, so the other methods can rely on a loaded `_file`. Warnings are
    // dropped, and only the first line of the error goes into the exception, to keep the final
    // message to one line.
    explicit Reader(const std::string& bytes) {
        tinygltf::TinyGLTF parser;
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&_file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            throw std::runtime_error(error.substr(0, error.find('\n')));
        }
    }

    Model Read() {
        // The default scene is -1 when the file names none, and then the first is taken. A file
        // without scenes gives a model without nodes, though its clips are still read.
        if (!_file.scenes.empty()) _model.nodes = ReadNodes(_file.scenes.at(std::max(_file.defaultScene, 0)).nodes, 0);
        for (const tinygltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    // Every element as up to four numbers, those that it lacks being 1. A matrix is its four columns.
    std::vector<Vec4> ReadAccessor(int index) const {
        // Absent indices are -1 in tinygltf. Turned into an unsigned number that is far beyond any
        // list, so `at` throws for them as for any other bad index.
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = _file.buffers.at(view.buffer).data;
        const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
        const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // When the view gives no stride of its own, this is the size of one tightly packed
        // element. It is negative when the layout is invalid, which the check below refuses.
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Must come before the range check, where `count - 1` would wrap around for zero.
        if (accessor.count == 0) return {};
        // The last element needs only its own bytes, not a full stride: three elements of 12 bytes
        // at a stride of 16 take 2 * 16 + 12 = 44 bytes, not 48.
        if (stride <= 0 || accessor.count > buffer.size() || start > buffer.size() ||
            start + (accessor.count - 1) * stride + numbers * numberSize > buffer.size()) {
            throw std::runtime_error("an accessor reaches beyond its buffer");
        }

        // Rounds up to whole Vec4s: a scalar gives (1 + 3) / 4 = 1, a 4x4 matrix (16 + 3) / 4 = 4.
        // Callers that read matrices must therefore step by four.
        const std::size_t columns = (numbers + 3) / 4;
        // Filling with 1 makes a colour that has no alpha opaque.
        std::vector<Vec4> elements(accessor.count * columns, Vec4(1));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int n = 0; n < numbers; ++n) {
                const unsigned char* bytes = buffer.data() + start + i * stride + n * numberSize;
                // For number 6 of the second matrix, i = 1 and n = 6, so it lands in element 1 * 4
                // + 1 = 5 at component 2.
                elements[i * columns + n / 4][n % 4] = ReadNumber(accessor, bytes);
            }
        }
        return elements;
    }

    // A missing attribute gives an empty list, which callers can tell from a broken one, since
    // that throws.
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vec4>() : ReadAccessor(found->second);
    }

    // Goes depth first, a parent before its children, and this order decides which of several
    // namesakes gets which number. Meshes are built along the way.
    std::vector<Model::Node> ReadNodes(const std::vector<int>& indices, int depth) {
        if (depth > DEEPEST_NODE) throw std::runtime_error("a node contains itself");
        std::vector<Model::Node> nodes;
        for (const int index : indices) {
            const tinygltf::Node& source = _file.nodes.at(index);
            // A matrix would have to be split into position, rotation and scale, which this reader
            // does not do.
            if (!source.matrix.empty()) throw std::runtime_error("nodes must be placed by translation and rotation");
            // Counts across the whole tree, not per parent. The first "Wheel" keeps its name and
            // the second becomes "Wheel#2".
            const int number = ++_namesakes[source.name];
            const Vec4 rotation = ToVec4(source.rotation, {0, 0, 0, 1}) * MIRROR_ROTATION;

            // The reference stays valid during the recursion below, because that fills a vector of
            // its own and not this one.
            Model::Node& node = nodes.emplace_back();
            node.name = number == 1 ? source.name : fmt::format("{}#{}", source.name, number);
            node.position = ToVec4(source.translation, Vec4(0)) * MIRROR_POINT;
            // glTF stores w last, while Quat takes it first.
            node.rotation = {rotation.w, rotation.x, rotation.y, rotation.z};
            // Scale needs no mirroring: flipping x before and after a scale along the axes cancels
            // out.
            node.scale = ToVec4(source.scale, Vec4(1));
            // Filed under the numbered name, which is unique, so that nodes sharing a mesh each
            // have an entry for it.
            if (source.mesh >= 0) node.mesh = _model.meshByNode[node.name] = MeshOf(source);
            node.children = ReadNodes(source.children, depth + 1);
        }
        return nodes;
    }

    // Builds each pair of mesh and skin once and shares it between nodes. The skin is part of the
    // key because the joints are stored in the Mesh itself, so one glTF mesh under two skins needs
    // two of them. The name comes from the first node that asks.
    std::shared_ptr<Mesh> MeshOf(const tinygltf::Node& node) {
        // A new key creates a null pointer in the map, and the reference lets the code below fill
        // that very slot.
        std::shared_ptr<Mesh>& mesh = _meshes[{node.mesh, node.skin}];
        if (mesh) return mesh;
        mesh = std::make_shared<Mesh>();
        mesh->name = node.name;
        // Joints must come before the parts: AddPart reads influences only if the mesh has joints,
        // and AddInfluences checks joint numbers against their count.
        if (node.skin >= 0) ReadJoints(_file.skins.at(node.skin), *mesh);
        for (const tinygltf::Primitive& primitive : _file.meshes.at(node.mesh).primitives) AddPart(primitive, *mesh);
        mesh->RecalculateBounds();
        // Meshes stay in memory for the whole game, so the room that their lists grew into is given back.
        mesh->vertices.shrink_to_fit();
        mesh->indices.shrink_to_fit();
        mesh->influences.shrink_to_fit();
        return mesh;
    }

    void ReadJoints(const tinygltf::Skin& skin, Mesh& mesh) const {
        if (skin.joints.size() > Mesh::MOST_JOINTS) throw std::runtime_error("a skin has too many joints");
        // Four columns per joint, so joint 2 uses columns 8 to 11. Too few matrices for the joints
        // make `at` throw.
        const std::vector<Vec4> columns = ReadAccessor(skin.inverseBindMatrices);
        Mat4 mirror(1);
        mirror[0].x = -1;
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            const Mat4 inverseBind(columns.at(4 * i), columns.at(4 * i + 1), columns.at(4 * i + 2),
                                   columns.at(4 * i + 3));
            // The mirror on the right takes a mirrored vertex back to the file's space, and the
            // one on the left mirrors the result again. This matches vertices that AddVertices has
            // already flipped.
            mesh.joints.push_back({_file.nodes.at(skin.joints[i]).name, mirror * inverseBind * mirror});
        }
    }

    // Mirroring both the model and the camera leaves the picture as it was, so front faces stay anticlockwise.
    void AddPart(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("meshes must be made of triangles");
        // Each primitive counts its vertices from 0, but all parts share one vertex list. If 24
        // vertices are there already, the primitive's index 5 is stored as 29.
        const std::size_t firstVertex = mesh.vertices.size();
        const auto firstIndex = static_cast<int>(mesh.indices.size());
        AddVertices(primitive, mesh);
        if (!mesh.joints.empty()) AddInfluences(primitive, mesh);

        // Without indices the vertices form triangles in the order in which they come.
        if (primitive.indices < 0) {
            for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) mesh.indices.push_back(i);
        } else {
            for (const Vec4& index : ReadAccessor(primitive.indices)) {
                mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(index.x));
                // Compares with the length after AddVertices, so the vertices must be in place
                // before the indices are read.
                if (mesh.indices.back() >= mesh.vertices.size()) throw std::runtime_error("an index names no vertex");
            }
        }
        const int indexCount = static_cast<int>(mesh.indices.size()) - firstIndex;
        mesh.parts.push_back({firstIndex, indexCount, MaterialOf(primitive)});
    }

    // Positions decide the number of vertices. Missing texture coordinates become 0 and missing
    // colours white, but a list that is present and shorter than the positions makes `at` throw.
    void AddVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const std::vector<Vec4> positions = ReadAttribute(primitive, "POSITION");
        const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0");
        const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0");
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vec4 color = colors.empty() ? Vec4(1) : colors.at(i);
            mesh.vertices.push_back({Vec3(positions[i] * MIRROR_POINT), uvs.empty() ? Vec2(0) : Vec2(uvs.at(i)),
                                     PackedColor::From({color.r, color.g, color.b, color.a})});
        }
    }

    // Keeps one influence per vertex. `i` counts within this primitive, while the loop ends when
    // the mesh's whole list has caught up with its vertices, so it must run after AddVertices for
    // every part of a skinned mesh. A missing attribute throws at the first vertex.
    void AddInfluences(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const std::vector<Vec4> joints = ReadAttribute(primitive, "JOINTS_0");
        const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0");
        for (std::size_t i = 0; mesh.influences.size() < mesh.vertices.size(); ++i) {
            Mesh::Influence& influence = mesh.influences.emplace_back();
            // The dot product with ones is the sum, so the weights are scaled to add up to 1:
            // (0.5, 0.25, 0, 0) becomes about (0.667, 0.333, 0, 0).
            influence.weights = weights.at(i) / glm::dot(weights.at(i), Vec4(1));
            for (int n = 0; n < 4; ++n) {
                // All four slots are checked, even those whose weight is zero, before the number
                // is narrowed to a byte.
                if (joints.at(i)[n] >= mesh.joints.size()) throw std::runtime_error("a vertex follows no joint");
                influence.joints[n] = static_cast<std::uint8_t>(joints[i][n]);
            }
        }
    }

    // The material file of the same name, if there is one, with the model's own picture when the file names none.
    std::shared_ptr<Material> MaterialOf(const tinygltf::Primitive& primitive) const {
        // A primitive without a material gets tinygltf's defaults, which name no texture, so the
        // code below needs no special case.
        const tinygltf::Material source =
            primitive.material < 0 ? tinygltf::Material() : _file.materials.at(primitive.material);
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        const std::string picture =
            texture < 0 ? "" : TextureName(_file.images.at(_file.textures.at(texture).source).uri);
        const Vec4 color = ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));

        std::shared_ptr<Material> written = Material::Exists(source.name) ? Material::Load(source.name) : nullptr;
        // The written material is used as it is, unless it lacks a picture that the model can
        // supply.
        if (written && (written->mainTexture() || picture.empty())) return written;

        // Holds all that the material is made from here, so primitives share one only when they
        // agree in everything, as in "Paint|Trains/Red|1 1 1 1|OPAQUE false". Whatever else
        // DefaultMaterial comes to use from the source must be added.
        const std::string key = fmt::format("{}|{}|{} {} {} {}|{} {}", source.name, picture, color.r, color.g, color.b,
                                            color.a, source.alphaMode, source.doubleSided);
        // The lambda borrows the locals of this call, so it must not be kept after the call
        // returns.
        return AssetCache<Material>::Instance().Get(key, [&] {
            // The picture is set on a copy, which leaves the written material unchanged for
            // others.
            std::shared_ptr<Material> material = written ? written->Copy() : DefaultMaterial(source, color);
            if (!picture.empty()) material->SetMainTexture(Texture::Load(picture));
            return material;
        });
    }

    // "BLEND" alone gives alpha blending. "MASK" stays opaque and is cut out instead.
    static std::shared_ptr<Material> DefaultMaterial(const tinygltf::Material& source, Vec4 color) {
        const auto blend = source.alphaMode == "BLEND" ? Material::Blend::alpha : Material::Blend::opaque;
        auto material = std::make_shared<Material>("World", blend);
        material->name = source.name;
        material->cutout = source.alphaMode == "MASK";
        material->cull = !source.doubleSided;
        material->SetVector("_MainColor", color);
        return material;
    }

    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = animation.name;
        // glTF has no wrap mode of its own, so it travels in the extras. Without one the clip
        // keeps its default.
        if (animation.extras.Has("wrap")) {
            const auto wrapMode = EnumByName<WrapMode>(animation.extras.Get("wrap").Get<std::string>());
            if (!wrapMode) throw std::runtime_error(fmt::format("the clip \"{}\" has an unknown wrap", clip->name));
            clip->wrapMode = *wrapMode;
        }
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Tracks for "weights" drive morph targets, which AddVertices does not read, so they
            // are passed over.
            if (channel.target_path != "weights")
                clip->AddTrack(ReadTrack(channel, animation.samplers.at(channel.sampler)));
        }
        return clip;
    }

    AnimationClip::Track ReadTrack(const tinygltf::AnimationChannel& channel,
                                   const tinygltf::AnimationSampler& sampler) const {
        AnimationClip::Track track{.target = _file.nodes.at(channel.target_node).name,
                                   .property = EnumByName<Property>(channel.target_path).value_or(Property::position),
                                   .isStepped = sampler.interpolation == "STEP",
                                   .values = ReadAccessor(sampler.output)};
        for (const Vec4& time : ReadAccessor(sampler.input)) track.times.push_back(time.x);
        // Cubic splines hold three values per key, so 5 times come with 15 values and are refused
        // here. An empty track is refused as well.
        if (track.times.empty() || track.times.size() != track.values.size()) {
            throw std::runtime_error("clips must have linear or stepped keys");
        }
        if (track.property != Property::scale) {
            for (Vec4& value : track.values)
                value *= track.property == Property::position ? MIRROR_POINT : MIRROR_ROTATION;
        }
        return track;
    }

    tinygltf::Model _file;
    // Filled in place during the walk, because MeshOf's results are entered in `meshByNode` while
    // the node tree is still being built.
    Model _model;
    std::map<std::string, int> _namesakes;
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace

Model ReadGltf(const std::string& path) {
    // Outside the `try`, so a failure to read the content passes through without having the path
    // added here.
    const std::string bytes = Content::Instance().Read(path);
    try {
        return Reader(bytes).Read();
    } catch (const std::out_of_range&) {
        // Comes from the `at` calls. `out_of_range` is a logic error and not a `runtime_error`, so
        // the handler below would not catch it.
        throw ContentError(fmt::format("{}: refers to something that it does not hold", path));
    } catch (const std::runtime_error& failure) {
        throw ContentError(fmt::format("{}: {}", path, failure.what()));
    }
}

}  // namespace engine
