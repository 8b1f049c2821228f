// Korean texts of the create resource hierarchy wizard.
const createWizard: Record<string, string> = {
  SelectServerAndRecoveryKit: '서버 및 복구 키트 선택',
  RequiredSetting: '필수 설정',
  InProgress: '진행 중...',
  CreateResourceSuccess: '리소스 계층을 생성했습니다.',
  CreateResourceFailed: '리소스 계층을 생성하지 못했습니다.',
  CreateAnotherResource: '다른 리소스 계층 생성',
  CreateResourceCancelMessage1: '리소스 계층이 아직 생성되지 않았습니다.',
  CreateResourceCancelMessage2: '중단하시겠습니까? 입력한 값은 삭제됩니다.',
};

export default createWizard;
