/*
 * Binds Material's members to the names they go by in a field table, chaining one call onto the
 * next.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::Describe(FieldTable<Material>& fields) {
    fields.Field("color", &Material::color)
        .Field("transparent", &Material::transparent)
        .Field("emblem", &Material::emblem)
        .Field("emblemCount", &Material::emblemCount)
        .Field("emblemColor", &Material::emblemColor);
}

}  // namespace engine
