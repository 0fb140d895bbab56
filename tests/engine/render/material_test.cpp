/*
 * Checks how materials and shaders answer for their properties, addressed either by name or by the
 * integer id that PropertyToID gives for the name, and how the render queue is chosen. No frame is
 * run: the tests set values on a material and read them straight back.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "tests/engine/render/render_fixture.h"

using engine::Material;
using engine::Shader;

TEST_F(render, ShadersAreFoundByNameAndDeclareTheirProperties) {
  EXPECT_EQ(Shader::Find("SpriteMask/Mask"), Shader::Find("SpriteMask/Mask"));
  EXPECT_EQ(Shader::Find(""), nullptr);
  struct Case {
    const char* shader;
    const char* property;
    bool has;
  };
  // Each property is asked for by name and by id, and both must agree. The last case shows that a
  // made-up shader name still gives a usable material with a colour.
  for (const Case& c :
       {Case{"Sprites/Default", "_MainTex", true}, Case{"Sprites/Default", "_Stencil", false},
        Case{"SpriteMask/Mask", "_Stencil", true}, Case{"SpriteMask/Default", "_StencilComp", true},
        Case{"SpriteMask/Default", "_StencilReadMask", true}, Case{"Made/Up", "_Color", true}}) {
    const Material m(Shader::Find(c.shader));
    EXPECT_EQ(m.HasProperty(c.property), c.has) << c.shader << " " << c.property;
    EXPECT_EQ(m.HasProperty(Shader::PropertyToID(c.property)), c.has) << c.shader << " " << c.property;
  }
}

TEST_F(render, MaterialPropertiesByNameOrId) {
  Material m(Shader::Find("Sprites/Default"));
  const int stencil = Shader::PropertyToID("_Stencil");
  EXPECT_EQ(stencil, Shader::PropertyToID("_Stencil"));
  EXPECT_NE(stencil, Shader::PropertyToID("_StencilComp"));
  EXPECT_FALSE(m.HasProperty(stencil));
  // Sprites/Default doesn't declare this property, as the check above shows; setting it is
  // accepted all the same.
  m.SetInt("_Stencil", 3);
  EXPECT_TRUE(m.HasProperty(stencil));  // set values count as present
  EXPECT_EQ(m.GetInt(stencil), 3);
  m.SetFloat(stencil, 2.6f);
  EXPECT_EQ(m.GetInt("_Stencil"), 3);  // rounded, one store for ints and floats
  EXPECT_FLOAT_EQ(m.GetFloat("_Stencil"), 2.6f);
  EXPECT_EQ(m.GetFloat("_Unset"), 0.0f);
}

TEST_F(render, RenderQueueFollowsTheShaderUnlessSet) {
  Material m(Shader::Find("SpriteMask/Mask"));
  EXPECT_EQ(m.renderQueue(), engine::kRenderQueueTransparent);
  m.set_renderQueue(2450);
  EXPECT_EQ(m.renderQueue(), 2450);
  const auto copy = Material::CopyOf(m);
  EXPECT_EQ(copy->renderQueue(), 2450);
  EXPECT_EQ(copy->shader(), m.shader());
  // -1 drops the queue set by hand, and the shader's own queue applies again.
  m.set_renderQueue(-1);
  EXPECT_EQ(m.renderQueue(), engine::kRenderQueueTransparent);
}
