// English texts of the IBM Db2 kit.
const db2: Record<string, string> = {
  Db2_CreateMessage: 'Choose the IBM Db2 instance to protect.',
  Db2_CreateOptionMessage: 'Check the resource tag and the switchback type.',
  Db2_ConfirmMessage: 'Create the IBM Db2 resource with these settings?',
  Db2_Instance: 'Instance',
  Db2_No_Instance_Choices: 'No IBM Db2 instance was found on this server.',
  Db2_Instance_Home_Directory: 'Instance Home Directory',
  Db2_Version: 'Version',
  Db2_Instance_Type: 'Instance Type',
  Db2_Install_path: 'Install Path',
  Db2_Tips_Instance: 'The Db2 instance whose databases the resource protects.',
  Db2_Tips_Instance_Uneditable: 'The instance of the template resource; it cannot be changed when extending.',
  Db2_Tips_ResourceTag: 'The name of the IBM Db2 resource in the cluster.',
  Db2_Tips_ResourceTagExtend: 'The name of the IBM Db2 resource on the target server.',
};

export default db2;
