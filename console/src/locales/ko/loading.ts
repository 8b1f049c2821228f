// Loading the console's own parts: catalogs and pages fetched on first use.
const loading: Record<string, string> = {
  FetchCatalogFailed: '사용 중인 언어의 텍스트를 불러올 수 없습니다. 콘솔을 영어로 표시합니다.',
  LoadPageFailed: '이 페이지를 불러올 수 없습니다.',
  LoadDialogFailed: '대화 상자를 불러올 수 없습니다.',
  LoadPageRetry: '다시 시도',
};

export default loading;
