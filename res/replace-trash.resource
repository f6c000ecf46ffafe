# The question before a copy replaces a file, and the texts of deletes that go to the trash.
DIALOG 237 30 30 250 80
  STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME
  CAPTION "上書きの確認"
  CONTROL STATIC 10 "" 8 6 234 10 SS_LEFT | SS_NOPREFIX
  CONTROL STATIC 11 "" 8 22 234 10 SS_LEFT | SS_NOPREFIX
  CONTROL STATIC 12 "" 8 34 234 10 SS_LEFT | SS_NOPREFIX
  CONTROL BUTTON 1 "上書き" 8 56 54 14 BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP
  CONTROL BUTTON 43 "全て上書き" 68 56 54 14 WS_TABSTOP
  CONTROL BUTTON 7 "スキップ" 128 56 54 14 WS_TABSTOP
  CONTROL BUTTON 3 "中止" 188 56 54 14 WS_TABSTOP
END

STRINGTABLE
  3200 "%s をスキップしました"
  3201 "%s は既にあります。上書きしますか？"
  3202 "既存: %s バイト  %s"
  3203 "新規: %s バイト  %s"
  3204 "%s はごみ箱へ移動できません。完全に削除しますか？"
  3205 "ごみ箱へ移動"
  3206 "ファイルをごみ箱へ移動します"
  3207 "全て移動(<1E>A<1F>ｽ)"
  3208 "] をごみ箱へ移動しますか？"
  3209 "ディレクトリをごみ箱へ移動"
  3210 "ディレクトリをごみ箱へ移動します。"
  3211 "階層下のディレクトリも全て移動されます。"
  3212 "ごみ箱へ移動してよろしいですか"
END
