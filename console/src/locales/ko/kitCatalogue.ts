// Korean texts of the kits' own status presentations (the key prefix names the kit).
const kitCatalogue: Record<string, string> = {
  KitStatePending: '{value}',
  FS_StatusFull: '가득 참',
  FS_PropertyStatusFull: '파일 시스템 가득 참',
  NetRaid_StatusSource: '소스',
  NetRaid_PropertyStatusSource: '미러 소스',
  NetRaid_StatusInSync: '타깃',
  NetRaid_PropertyStatusInSync: '미러 타깃',
  NetRaid_StatusOutOfSync: '동기화 안 됨',
  NetRaid_PropertyStatusOutOfSync: '미러 동기화 안 됨',
  NetRaid_StatusWaitForSource: '이전 소스 대기 중',
  NetRaid_PropertyStatusWaitForSource: '미러 동기화 안 됨 (이전 소스 대기 중)',
  NetRaid_StatusWaitToConnect: '재동기화 대기 중',
  NetRaid_PropertyStatusWaitToConnect: '미러 동기화 안 됨 (상위 리소스가 서비스 중이 된 후 동기화)',
  NetRaid_StatusResync: '재동기화 중',
  NetRaid_PropertyStatusResync: '미러 재동기화 중',
  NetRaid_StatusPaused: '일시 중지됨',
  NetRaid_PropertyStatusPaused: '미러 일시 중지됨',
  NetRaid_StatusKModFailure: '커널 모듈 오류',
  NetRaid_PropertyStatusKModFailure: '필요한 커널 모듈을 로드하지 못했습니다',
};

export default kitCatalogue;
