// The texts of the question before a copy replaces a file and of deletes to the trash.
#pragma once

#include "platform/win/Windows.h"

constexpr UINT kStrLineSkipped = 3200;      // "%s をスキップしました"
constexpr UINT kStrReplaceQuestion = 3201;  // "%s は既にあります。上書きしますか？"
constexpr UINT kStrReplaceExisting = 3202;  // "既存: %s バイト  %s"
constexpr UINT kStrReplaceIncoming = 3203;  // "新規: %s バイト  %s"
constexpr UINT kStrNoTrashQuestion = 3204;  // "%s はごみ箱へ移動できません。完全に削除しますか？"
constexpr UINT kStrTrashCaption = 3205;           // "ごみ箱へ移動"
constexpr UINT kStrTrashFileCaption = 3206;       // "ファイルをごみ箱へ移動します"
constexpr UINT kStrTrashAllButton = 3207;         // "全て移動(<1E>A<1F>ｽ)"
constexpr UINT kStrTrashItClose = 3208;           // "] をごみ箱へ移動しますか？"
constexpr UINT kStrTrashDirectoryCaption = 3209;  // "ディレクトリをごみ箱へ移動"
constexpr UINT kStrTrashDirectory = 3210;  // "ディレクトリをごみ箱へ移動します。"
constexpr UINT kStrTrashSubdirectories = 3211;  // "階層下のディレクトリも全て移動されます。"
constexpr UINT kStrTrashQuestion = 3212;  // "ごみ箱へ移動してよろしいですか"
