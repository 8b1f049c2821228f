// English texts of the create resource hierarchy wizard (the texts it shares with the extend wizard
// are in that section).
const createWizard: Record<string, string> = {
  SelectServerAndRecoveryKit: 'Select Server and Recovery Kit',
  RequiredSetting: 'Required Settings',
  InProgress: 'In progress...',
  CreateResourceSuccess: 'The resource hierarchy was created.',
  CreateResourceFailed: 'Failed to create the resource hierarchy.',
  CreateAnotherResource: 'Create Another Resource Hierarchy',
  CreateResourceCancelMessage1: 'The resource hierarchy has not been created yet.',
  CreateResourceCancelMessage2: 'Do you want to stop? The values you entered will be discarded.',
};

export default createWizard;
