/*
 * Covers two ways of handling XML: views from Xml::Load that are only read, and a tree from
 * Xml::Parse that is searched and edited through XmlUtils. The view tests look at navigation,
 * lifetime and rejected input. The editing test works on one tree throughout, so each step depends
 * on the children the previous one left.
 */
#include "core/data/xml/xml.h"

#include "core/data/xml/xml_utils.h"
#include "platform/base/error.h"
#include "support/run_test.h"

namespace {

using namespace VeltoEngine::XmlUtils;
using XmlTest = RunTest;

TEST_F(XmlTest, ViewsNavigateAndOutliveTheParsersDocument) {
  const XmlElementView root =
      Xml::Load(R"(<?xml version="1.0"?><!--c--> <a>t<b n="1"/><!--c--><b/><c><d>x&lt;<![CDATA[&]]></d></c></a> )");
  // Neither another load nor the release may invalidate root, so a view has to keep its own
  // document alive.
  Xml::Load("<other/>");
  Xml::Release();

  EXPECT_EQ(root._pTag(), "a");
  // Text and comments are not counted, which leaves b, b and c.
  EXPECT_EQ(root._pCount(), 3);
  EXPECT_EQ(root.GetChildAt("c/d").value()._pText(), "x<&");
  EXPECT_TRUE(root.GetChild("b").value()._pAttributes()->Contains("n"));
  for (const char* nowhere : {"", "c/", "c/e/f", "C"}) EXPECT_FALSE(root.GetChildAt(nowhere)) << nowhere;
  EXPECT_FALSE(root.GetChildAtIndex(3) || root.GetChildAtIndex(-1) || XmlElementView().GetChild("a"));
}

TEST_F(XmlTest, MalformedAndHostileTextsRaise) {
  std::string opening, closing;
  // Nesting 100,000 deep must end in an Error and not in an exhausted stack.
  for (int i = 0; i < 100'000; ++i) {
    opening += "<a>";
    closing += "</a>";
  }
  const std::string cases[] = {"",
                               "text",
                               "<a>",
                               "<a></b>",
                               "<a/><b/>",
                               "<a/>x",
                               "<a n='1' n='2'/>",
                               opening + closing,
                               std::string("<a/>\0<b/>", 9)};
  // The last case passes its length, 4 + 1 + 4 = 9, because the string would otherwise end at the
  // NUL and look well formed.
  for (const std::string& text : cases) EXPECT_THROW(Xml::Load(text), Error) << text.substr(0, 20);
  // The external entity stays as literal text; its file is not read in.
  EXPECT_EQ(Xml::Load("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///secret'>]><a>&e;</a>")._pText(), "&e;");
}

TEST_F(XmlTest, EditingMatchesNamesExactlyButPathsInAnyCase) {
  const auto root = Xml::Parse(R"(<r xmlns="urn:r" xmlns:p="urn:p"><p:items><item/><item/></p:items></r>)");
  const auto items = FindXmlChild(*root);
  const auto item = FindXmlElement(*root, "P:Items\\ITEM");
  EXPECT_EQ(item, items->children[0]);
  EXPECT_EQ(item->namespaceUri, "urn:r");
  // A missing first step ends the search, even though p:items exists directly under the root.
  EXPECT_FALSE(FindXmlElement(*root, "absent/p:items"));

  RemoveXmlChild(*items, "ITEM");
  EXPECT_EQ(items->children.size(), 2u);
  // Children are removed while being visited, so the walk must tolerate a list that shrinks under
  // it.
  ForEachXmlChild(items, [&](XmlElement& child) { RemoveXmlChild(*items, child.name); });
  EXPECT_THROW(AddXmlChild(*items, [] { return nullptr; }), Error);
  ASSERT_TRUE(items->children.empty());

  AddXmlChild(*items, "added");
  // The first round creates the child and the second finds it again, hence one child with "xx".
  for (int i = 0; i < 2; ++i) SetXmlChild(*items, "set", [](XmlElement& child) { child.text += "x"; });
  ASSERT_EQ(items->children.size(), 2u);
  EXPECT_EQ(items->children[0]->namespaceUri, "urn:p");
  EXPECT_EQ(items->children[1]->namespaceUri, "");
  EXPECT_EQ(items->children[1]->text, "xx");
}

}  // namespace
