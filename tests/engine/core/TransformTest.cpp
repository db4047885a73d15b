/*
 * Fixes the conventions of transforms by worked values: which way positive angles turn, how angles
 * read back, how world and local values combine through parents, how siblings are ordered and how
 * rectangles are laid out. Each test builds its objects in an engine of its own, sets a few values
 * and compares the derived ones within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Transform, EulerConventions) {
  Engine e;
  Transform* t = e.CreateGameObject("t")->transform();
  t->SetEulerAngles({0, 90, 0});
  ExpectNear(t->Forward(), {1, 0, 0});  // positive Y turns right
  t->SetEulerAngles({90, 0, 0});
  ExpectNear(t->Forward(), {0, -1, 0});  // positive X pitches down
  t->SetEulerAngles({0, 0, 90});
  ExpectNear(t->Right(), {0, 1, 0});
}

TEST(Transform, EulerReadsBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back wrapped by whole turns: -10 reads as 350, 370 as 10 and -45 as 315. Code that
  // compares angles it has read back must allow for this.
  const Case cases[] = {{{10, 20, 30}, {10, 20, 30}},
                        {{-10, 0, 0}, {350, 0, 0}},
                        {{0, 370, 0}, {0, 10, 0}},
                        {{0, -90, 0}, {0, 270, 0}},
                        {{30, 200, -45}, {30, 200, 315}}};
  Engine e;
  Transform* t = e.CreateGameObject("t")->transform();
  for (const Case& c : cases) {
    t->SetLocalEulerAngles(c.in);
    ExpectNear(t->LocalEulerAngles(), c.out, 1e-2f);
  }
}

TEST(Transform, WorldAndLocalThroughParents) {
  Engine e;
  Transform* p = e.CreateGameObject("p")->transform();
  Transform* c = e.CreateGameObject("c")->transform();
  p->SetPosition({10, 0, 0});
  p->SetEulerAngles({0, 90, 0});
  p->SetLocalScale({2, 2, 2});
  c->SetParent(p, false);
  c->SetLocalPosition({0, 0, 1});
  // The parent's scale makes the local (0, 0, 1) into (0, 0, 2), the 90 degree turn about Y makes
  // that (2, 0, 0), and the parent's position adds 10.
  ExpectNear(c->Position(), {12, 0, 0});
  ExpectNear(p->InverseTransformPoint(c->Position()), {0, 0, 1});
  // Passing true keeps the world placement, so the local scale takes over the parent's factor of
  // 2. Attaching again with true reverses this and gives back the local (0, 0, 1).
  c->SetParent(nullptr, true);
  ExpectNear(c->Position(), {12, 0, 0});
  ExpectNear(c->LocalScale(), {2, 2, 2});
  c->SetParent(p, true);
  ExpectNear(c->LocalPosition(), {0, 0, 1});
  p->SetPosition({0, 0, 0});
  ExpectNear(c->Position(), {2, 0, 0});  // children follow a moved parent
}

TEST(Transform, SiblingIndexAndFind) {
  Engine e;
  Transform* p = e.CreateGameObject("p")->transform();
  Transform* a = e.CreateGameObject("a")->transform();
  Transform* b = e.CreateGameObject("b")->transform();
  a->SetParent(p);
  b->SetParent(p);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0), b);
  // An index past the end means the last place, here 1.
  b->SetSiblingIndex(99);
  EXPECT_EQ(p->GetChild(1), b);
  EXPECT_EQ(p->Find("a"), a);
  EXPECT_EQ(p->Find("missing"), nullptr);
  a->Unparent();
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(p->ChildCount(), 1);
}

TEST(Transform, LookAtAndRectLayout) {
  Engine e;
  Transform* t = e.CreateGameObject("t")->transform();
  // The object stands at the origin, so the direction to the target is straight along negative Z.
  t->LookAt(Vector3(0, 0, -5));
  ExpectNear(t->Forward(), {0, 0, -1});
  GameObject* canvas = e.CreateGameObject("canvas", true);
  canvas->rectTransform()->SetRootSize({800, 600});
  // Anchors from 0 to 1 with a zero size delta make the canvas fill the root size of 800 by 600.
  canvas->rectTransform()->SetAnchorMin({0, 0});
  canvas->rectTransform()->SetAnchorMax({1, 1});
  canvas->rectTransform()->SetSizeDelta({0, 0});
  GameObject* button = e.CreateGameObject("button", true);
  button->transform()->SetParent(canvas->transform(), false);
  RectTransform* rt = button->rectTransform();
  rt->SetAnchor({1, 0});
  rt->SetPivot({1, 0});
  rt->SetSizeDelta({100, 50});
  rt->SetAnchoredPosition({-10, 10});
  Rect r = rt->CanvasRect();
  // The anchor (1, 0) lies at (800, 0) on the canvas, and the offset moves the pivot to (790, 10).
  // With the pivot at the right edge, the rectangle starts 100 further left: 790 - 100 = 690. Its
  // y stays 10 because the pivot's y is 0.
  EXPECT_FLOAT_EQ(r.x, 690);
  EXPECT_FLOAT_EQ(r.y, 10);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
}
