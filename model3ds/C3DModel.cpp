/*
 * Builds the model from the loader's callbacks. OnObject opens a new heap-allocated object and
 * makes it current, and the vertex, face, mapping and transform callbacks append to that object
 * only while it is open, returning false otherwise. OnEndOfFile closes it. Materials are collected
 * by name for each object, and faces refer to them by index. The destructor deletes every owned
 * object.
 */
#include "model3ds/C3DModel.h"

#include <cstring>

C3DModel::~C3DModel() {
    for (C3DObject* object : objects) delete object;
}

// Null before the first OnObject and after OnEndOfFile, even though currentObject still names the
// last object then.
C3DObject* C3DModel::openObject() const { return objectOpen ? objects[currentObject] : nullptr; }

bool C3DModel::OnVertex(float x, float y, float z) {
    C3DObject* object = openObject();
    if (!object) return false;
    object->vertices.push_back({x, y, z});
    return true;
}

bool C3DModel::OnFace(uint16_t i, uint16_t j, uint16_t k, uint16_t, int meshNumber) {
    C3DObject* object = openObject();
    if (!object) return false;
    C3DFace face;
    face.a = i;
    face.b = j;
    face.c = k;
    face.meshNumber = meshNumber;
    object->faces.push_back(face);
    return true;
}

bool C3DModel::OnCamera(float x, float y, float z, float targetX, float targetY, float targetZ,
                        float bank, float lens) {
    cameras.push_back({{x, y, z}, {targetX, targetY, targetZ}, bank, lens});
    return true;
}

bool C3DModel::OnFaceMaterial(const char* name, int faceIndex) {
    // A null name reuses the last name seen.
    if (name) previousMaterialName = name;
    // Names are kept to what a material record holds; longer ones are cut.
    std::string kept = previousMaterialName.substr(0, k3dsMaterialNameSize - 1);
    int index = 0;
    while (index < int(materials.size()) && kept != materials[index].name) ++index;
    if (index == int(materials.size())) {
        C3DMaterial material;
        std::memcpy(material.name, kept.c_str(), kept.size() + 1);
        materials.push_back(material);
    }
    // The face list is the current object's; a face number beyond it names no face.
    if (currentObject < 0) return false;
    std::vector<C3DFace>& faces = objects[currentObject]->faces;
    if (faceIndex < 0 || faceIndex >= int(faces.size())) return false;
    faces[faceIndex].material = index;
    return true;
}

bool C3DModel::OnMapCoord(float u, float v) {
    C3DObject* object = openObject();
    if (!object) return false;
    object->texCoords.push_back({u, v, 0.0f});
    return true;
}

bool C3DModel::OnTransform(const float matrix[9], const float translation[3]) {
    C3DObject* object = openObject();
    if (!object) return false;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) object->rotation[col][row] = matrix[3 * row + col];
    object->translation = {translation[0], translation[1], translation[2]};
    return true;
}

bool C3DModel::OnObject() {
    // The flag is cleared while the new object is pushed and made current, then set again.
    objectOpen = 0;
    objects.push_back(new C3DObject);
    currentObject = int32_t(objects.size()) - 1;
    objectOpen = 1;
    // Material indices restart for each object, because faces store positions in this list.
    materials.clear();
    return true;
}

bool C3DModel::OnEndOfFile() {
    objectOpen = 0;
    return true;
}
